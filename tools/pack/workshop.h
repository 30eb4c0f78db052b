#pragma once

#include <string>
#include <vector>

#include "pack/packer.h"

namespace marzipan::pack {

/// A folder for one task's intermediate files, in which it runs other programs. It is removed with its owner.
class Workshop {
public:
    Workshop();
    Workshop(const Workshop&) = delete;
    Workshop& operator=(const Workshop&) = delete;
    ~Workshop();

    std::string File(std::string_view name) const { return m_folder / name; }

    /// Runs a program, without a shell, and returns what it printed. Throws that when the program fails.
    std::string Run(std::vector<std::string> command) const;

private:
    fs::path m_folder;
};

}  // namespace marzipan::pack
