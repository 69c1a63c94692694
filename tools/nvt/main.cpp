// The desktop program: the whole program on the Qt toolkit, run until it terminates.
#include "app/program.h"
#include "qt/toolkit.h"

int main(int argc, char** argv) {
  qtbind::QtToolkit toolkit(argc, argv);
  // The program's windows go before the toolkit that shows them.
  app::Program program(toolkit.application());
  // A failed start-up has shown its error box; without a main window there is nothing to run.
  if (!toolkit.application().dispatch([&program] { program.start(); })) return 1;
  return toolkit.exec();
}
