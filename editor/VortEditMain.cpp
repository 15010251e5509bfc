/*
 * Hands the command line to RunVortEdit and returns its result.
 */
#include "editor/window/VortEdit_Program.h"

int main(int argc, char** argv) { return RunVortEdit(argc, argv); }
