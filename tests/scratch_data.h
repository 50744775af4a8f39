// A scratch data folder for one test: a fresh folder under the temporary folder that the test fills
// with a small data set (dat/ and what lies in it), removed with everything in it when the object
// goes. Make it a member of the fixture: it is made before SetUp and removed after TearDown.
#pragma once

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

class ScratchData {
   public:
    // `name` begins the folder's name, so a folder left behind by a killed run says whose it was.
    explicit ScratchData(const std::string& name) {
        std::string pattern = (std::filesystem::temp_directory_path() / (name + "XXXXXX")).string();
        if (mkdtemp(pattern.data()) != nullptr) root_ = pattern;
    }
    ~ScratchData() {
        std::error_code ignored;
        if (Made()) std::filesystem::remove_all(root_, ignored);
    }
    ScratchData(const ScratchData&) = delete;
    ScratchData& operator=(const ScratchData&) = delete;

    // False when no folder could be made; a fixture asserts it in SetUp.
    bool Made() const { return !root_.empty(); }
    const std::filesystem::path& Root() const { return root_; }
    std::string Dir() const { return root_.string(); }
    // The full path of `relative` below the folder.
    std::filesystem::path Path(const std::string& relative) const { return root_ / relative; }

    // The folder `relative` and every folder above it.
    bool MakeFolder(const std::string& relative) const {
        std::error_code error;
        std::filesystem::create_directories(Path(relative), error);
        return !error;
    }
    // `bytes` as the whole file `relative`, its folders made first.
    bool Write(const std::string& relative, const std::string& bytes) const {
        const std::filesystem::path path = Path(relative);
        std::error_code ignored;
        std::filesystem::create_directories(path.parent_path(), ignored);
        std::ofstream out(path, std::ios::binary);
        out << bytes;
        return static_cast<bool>(out.flush());
    }
    bool Write(const std::string& relative, const std::vector<uint8_t>& bytes) const {
        return Write(relative, std::string(bytes.begin(), bytes.end()));
    }

    // dat/ as a copy of the dat/ in the folder `from`.
    void CopyData(const std::string& from) const {
        std::filesystem::copy(std::filesystem::path(from) / "dat", Path("dat"),
                              std::filesystem::copy_options::recursive);
    }
    // dat/ whose folders are links to those of the dat/ in `from`, all but `except`, which is
    // made empty for the test to fill. The linked data is shared: the test must not write there.
    void LinkDataExcept(const std::string& from, const std::string& except) const {
        std::filesystem::create_directories(Path("dat"));
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(from) / "dat")) {
            const std::filesystem::path name = entry.path().filename();
            if (name != except) std::filesystem::create_directory_symlink(entry.path(), Path("dat") / name);
        }
        std::filesystem::create_directories(Path("dat") / except);
    }

    // dat/ whose files are links to those of the dat/ in `from`, one by one, so that a test can put
    // something else in the place of any one file (remove the link first).
    void LinkDataFiles(const std::string& from) const {
        const std::filesystem::path data = std::filesystem::path(from) / "dat";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
            const std::filesystem::path to = Path("dat") / std::filesystem::relative(entry.path(), data);
            if (entry.is_directory()) {
                std::filesystem::create_directories(to);
            } else {
                std::filesystem::create_directories(to.parent_path());
                std::filesystem::create_symlink(entry.path(), to);
            }
        }
    }

   private:
    std::filesystem::path root_;
};
