#pragma once

#include <functional>
#include <string>

/// The system's clipboard. Until the window connects the real one, the text stays inside the program.
namespace Tumbletile::Clipboard
{

std::string Text();
void SetText(const std::string& text);

void Connect(std::function<std::string()> read, std::function<void(const std::string&)> write);

} // namespace Tumbletile::Clipboard
