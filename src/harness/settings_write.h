// Writing the player's settings file back: only the values that changed, the rest of the file
// (comments, order, unknown and bad lines, line endings) exactly as the player left it.
#pragma once

#include <string>
#include <utility>
#include <vector>

// `text` with each (name, value) set: the first line that sets the name (as the reader takes
// it: any case, spaces around) gets the new value after its '=', keeping what comes before the
// '=' and its line ending; a name no line sets is appended as "name = value" on a line of its own.
// Every other byte stays as it was.
std::string RewriteSettings(const std::string& text,
                            const std::vector<std::pair<std::string, std::string>>& values);
