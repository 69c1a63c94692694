/*
 * Runs scripts against the whole program through a ProgramTarget built on the toolkit's app.
 */
#include "driver.h"
#include "program_target.h"

int main(int argc, char** argv) {
  return driver::runMain(argc, argv, [](ui::HeadlessToolkit& tk) -> std::unique_ptr<driver::Target> {
    return std::make_unique<driver::ProgramTarget>(tk.app);
  });
}
