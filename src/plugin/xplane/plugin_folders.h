// Where the plug-in finds its files: the plug-in folder is the one holding the plug-in
// file, or its parent when that folder is one of the per-platform folders.
#pragma once
#include <filesystem>

std::filesystem::path pluginFolderOf(std::filesystem::path const& pluginFile);
