#pragma once

#include <string>

// Where the program finds its data. An installed tree keeps the generated assets, the font map
// and the name lists in <prefix>/share/tower beside the program in <prefix>/bin, so the same tree
// works under /usr, /usr/local or any folder it is copied to; a program run from its build tree
// reads the build's asset folder.
class InstallLayout {
  public:
    // <the program's folder>/../share/tower when it holds the font map, else `builtIn`.
    static std::string assetDir(const std::string& builtIn);
};
