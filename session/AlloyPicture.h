#pragma once
// The picture of an alloy that an element names (its AlloyFile), looked up beside the diagram
// file. The name comes from the file, so it is outside input that becomes a path: only a plain
// file name or a relative path that stays inside the diagram's folder is taken.

#include <QImage>
#include <QString>

namespace eg {

// The canonical path of the picture, or empty when there is none to show: an empty name, a
// diagram never loaded or saved, an absolute name (also a drive letter), a ".." anywhere, a
// name whose canonical target (links followed) lies outside the diagram's folder, a missing
// file, or anything but a regular file. Backslashes count as folder separators, as in files
// written on Windows.
QString ResolveAlloyPicturePath(const QString& diagramFile, const QString& alloyFile);

// The picture read from that path; a null image where there is none or it cannot be read.
QImage LoadAlloyPicture(const QString& diagramFile, const QString& alloyFile);

}  // namespace eg
