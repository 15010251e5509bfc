/*
 * Defines the shared globals once, with their values before start-up fills them.
 */
#include "game/FusewickGlobal.h"

TMap Map;
TFusewickGame Game;
TFieldType* SelectedField = nullptr;
std::int32_t SelectedX = 0;
std::int32_t SelectedZ = 0;
std::int32_t PickedName = 0;
bool ShowObjects = false;
std::int64_t PerfFrequency = 0;
