// The desktop entry of the program and the edition markers of an installation.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace install {

enum class Edition { Standard, Mirt, Koruvela };

std::optional<Edition> editionNamed(const std::string& name);

// Sets the edition markers of the data root for `edition` and touches nothing else.
void switchEdition(Edition edition);

// The user's data folder of the desktop: $XDG_DATA_HOME, else ~/.local/share.
std::filesystem::path userDataHome();

// The text of the desktop entry that starts `program` (with the data root in force when it is
// not the default one).
std::string desktopEntry(const std::filesystem::path& program, const std::string& dataRoot);

// Writes the desktop entry and the program's icon in its sizes under userDataHome(); returns
// the files written.
std::vector<std::filesystem::path> addToDesktop(const std::filesystem::path& program);

}  // namespace install
