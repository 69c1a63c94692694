// nvt-script on the small test window, for the driver's own scenarios.
#include "demo_target.h"

int main(int argc, char** argv) {
  return driver::runMain(argc, argv, demo::makeDemoTarget);
}
