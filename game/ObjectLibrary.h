#pragma once

#include "platform/GameFolder.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The object library: every ".3ds" model of one folder, loaded once at start into the model
// list (Models and ModelNames of models3ds/FusewickLoad3DS.h). Each model is registered under its
// file name as the folder lists it, in Windows-1252 (Tree.3ds stays Tree.3ds); DrawModel finds it
// by that name without regard to case, and adds ".3ds" to a name without a dot.

// Loads every entry matching "*.3ds" of `folder` (relative to the program's folder, "\" or "/"
// between names; an absolute path is taken as it is) in the platform's listing order. An empty
// or missing folder loads nothing; one that cannot be read, and files whose names Windows-1252
// cannot hold, are skipped with a message. Needs the main context current. A file whose reader
// raises is skipped with "File skipped - FILE: REASON" and the load goes on with the next file.
void LoadObjectFolder(const std::string& folder);

// Loads the models of the object folder ("3ds/objekte") of every one of `folders`, each name once:
// a model in a later folder wins over one of the same name (letter case ignored). Names load in
// the platform's listing order.
void LoadObjectFolders(const std::vector<std::string>& folders);

// --- Models whose files change while the editor runs. Needs the main context current. ---
// Loads `file` as the model of its name: in the place of the model of that name (whose lists are
// deleted), or as a new last one. A file the reader refuses is named as at start, and its name is
// then left without a model.
void ReloadModel(const platform::ListedFile& file);
// The model of `name` goes, with its lists; the models after it move up.
void RemoveModel(std::string_view name);
// Changes with every load, reload and removal, so that what was looked up before can tell it is
// out of date.
std::uint64_t ObjectLibraryRevision();
