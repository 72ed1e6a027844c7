// PC file names for Atari names. A damaged directory can hold any byte in a name, so a name
// becomes a path component only when it is a plain file name.
#pragma once

#include <set>
#include <string>
#include <string_view>

namespace plinth::cli {

struct SafeName {
    std::string name;      // UTF-8: never empty, never starting with '.', no '/' nor control byte
    bool replaced = false; // the Atari name could not be used as it stands
};

// The PC name for an entry of the Atari list: its 12-character NAME without blanks (and a
// sub-directory without its '>'). A dot is no character of an Atari name, and the list shows
// every unprintable byte as one, so each dot but the one before a file's extension becomes
// '_', as '/' and control bytes do; a name left empty becomes "entry-N" with the entry's
// number N. No PC name made here is hidden, "." or "..".
SafeName safeFileName(std::string_view NAME, bool directory, int entryNumber);

// Names already given in one folder: a second entry of the same name gets "~2", "~3", ...
class FolderNames {
  public:
    // name itself when it is free, else the first free numbered form; marks it as taken.
    std::string claim(const std::string& name);

  private:
    std::set<std::string> taken_;
};

} // namespace plinth::cli
