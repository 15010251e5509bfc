#pragma once

#include <QPixmap>

#include <vector>

// The main menu's pictures, in menu order: new, open, save, save as, quit, German, English,
// manual, info.
std::vector<QPixmap> DrawMenuImages();

// The program's picture, for the splash window and the about box.
QPixmap DrawProgramPicture(int width, int height);
