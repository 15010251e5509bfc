#pragma once

// The names ReplaceFile gives a new file on its way to the target, and the removal of those that
// saves killed between naming and renaming left behind. A name tells whose it is: the process and
// the machine (".vort-save-4711-1a2b3c4d-0.tmp"), so that a file of a process that still runs,
// here or on another machine sharing the folder, is never taken away.

#include <string>

namespace platform::savenames {

// A name no other save of this process uses.
std::string NewSaveName();

// Whether `name` is the new file of a save of a process of this machine that no longer runs.
bool IsLeftOver(const std::string& name);

// Removes the left-over files from the folder open as `folder`; what cannot be removed stays.
void RemoveLeftOvers(int folder);

// The name every save of `target` used before names told whose they are; a file of that name is
// taken to be left over when the target is saved again, as it was then.
std::string EarlierSaveName(const std::string& target);

}  // namespace platform::savenames
