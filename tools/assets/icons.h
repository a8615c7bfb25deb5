// The program's icon, in the sizes a desktop asks for and as a scalable picture.
#pragma once

#include <string>

// Writes `folder`/hicolor/SIZExSIZE/apps/morvek.png for 48, 128 and 256 pixels, and
// `folder`/hicolor/scalable/apps/morvek.svg: the layout of an icon theme, ready to install.
void WriteIcons(const std::string& folder);
