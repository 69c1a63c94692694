// The pictures the program carries in itself (drawn by draw_pictures.py, compiled in from
// pictures.qrc). The program names its picture files by Windows paths; a built-in picture has no
// path: an image control whose picture path is empty shows the picture built in for it, and a
// window without an icon file shows the program's icon.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <string>

namespace qtbind {

// The picture built in for the image control `control` of form `form`; null when it has none.
QPixmap builtInPicture(const std::string& form, const std::string& control);
// The program's icon, in each size it is drawn in.
QIcon programIcon();

}  // namespace qtbind
