// The preparations subsystem: the preparations window, the product-line dialogs and the list
// fills shared with the main window and the overview windows.
#pragma once

namespace preparations {}
