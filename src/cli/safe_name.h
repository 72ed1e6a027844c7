// PC file names for Atari names. A damaged directory can hold any byte in a name, so a name
// becomes a path component only when it is a plain file name.
#pragma once

#include <set>
#include <string>
#include <string_view>

namespace plinth::cli {

struct SafeName {
    std::string name;      // UTF-8, never empty, ".", "..", nor holding '/' or a control byte
    bool replaced = false; // the Atari name could not be used as it stands
};

// The Atari name (bytes, blanks removed) as a PC file name: '/' and control bytes become
// '_'; an empty name, "." and ".." become "entry-N" with the entry's number N.
SafeName safeFileName(std::string_view atariName, int entryNumber);

// Names already given in one folder: a second entry of the same name gets "~2", "~3", ...
class FolderNames {
  public:
    // name itself when it is free, else the first free numbered form; marks it as taken.
    std::string claim(const std::string& name);

  private:
    std::set<std::string> taken_;
};

} // namespace plinth::cli
