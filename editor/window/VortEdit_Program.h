#pragma once

// The program entry of VortEdit: modules, splash, main window, about box, message loop.
int RunVortEdit(int argc, char** argv);
