/*
 * Builds a command's help text from a CLI11 App: positionals become names on the usage line and
 * rows of an Arguments table, and other options become rows of an Options table. Both tables share
 * one label column as wide as the longest label, so the descriptions line up. Descriptions are
 * word-wrapped to lineLength, and continuation lines are indented under that column.
 */
#include "cli/usage.h"

#include <algorithm>
#include <vector>

namespace plinth::cli {

namespace {

constexpr std::size_t lineLength = 79;

struct HelpRow {
    std::string label;
    std::string description;
};

// Short names come first, then long ones, each with its dashes: the names v and verbose give "-v,
// --verbose", and a type name OUT adds " <OUT>".
std::string optionLabel(const CLI::Option& option) {
    std::string label;
    for (const std::string& name : option.get_snames())
        label += (label.empty() ? "-" : ", -") + name;
    for (const std::string& name : option.get_lnames())
        label += (label.empty() ? "--" : ", --") + name;
    const std::string type = option.get_type_name();
    if (!type.empty()) label += " <" + type + ">";
    return label;
}

// Words of text on lines that end before lineLength, continued under the description column.
std::string wrapped(std::string_view text, std::size_t indent) {
    // When fewer than 20 columns are left for the text, width stays at 20, so a long label still
    // gets readable lines, though they run past lineLength.
    const std::size_t width = lineLength > indent + 20 ? lineLength - indent : 20;
    std::string out, line;
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t end = text.find(' ', from);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view word = text.substr(from, end - from);
        // A line always takes its first word, so a word longer than width still goes on a line of
        // its own.
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            out += line + '\n' + std::string(indent, ' ');
            line.clear();
        }
        line += (line.empty() ? "" : " ") + std::string(word);
        from = end + 1;
    }
    return out + line;
}

void appendRows(std::string& out, const std::vector<HelpRow>& rows, std::size_t column) {
    for (const HelpRow& row : rows) {
        out += "  " + row.label + std::string(column - row.label.size(), ' ') + "  ";
        out += wrapped(row.description, column + 4) + '\n';
    }
}

} // namespace

std::string commandHelp(const CLI::App& app, std::string_view program) {
    std::vector<HelpRow> options, arguments;
    std::string usage = "Usage: " + std::string(program);
    for (const CLI::Option* option : app.get_options()) {
        if (option->get_positional()) {
            const std::string& name = option->get_name();
            usage += option->get_required() ? ' ' + name : " [" + name + ']';
            arguments.push_back({name, option->get_description()});
        } else {
            options.push_back({optionLabel(*option), option->get_description()});
        }
    }
    // 7 is the length of "Usage: ", so " [options]" lands right after the program name and before
    // the positional names.
    if (!options.empty()) usage.insert(7 + program.size(), " [options]");
    std::size_t column = 0;
    for (const auto* rows : {&options, &arguments})
        for (const HelpRow& row : *rows)
            column = std::max(column, row.label.size());

    std::string out = usage + '\n' + app.get_description() + '\n';
    if (!options.empty()) {
        out += "\nOptions:\n";
        appendRows(out, options, column);
    }
    if (!arguments.empty()) {
        out += "\nArguments:\n";
        appendRows(out, arguments, column);
    }
    return out;
}

} // namespace plinth::cli
