/*
 * Gives a test its own folder on disk for whole files, and deletes it with its contents when the
 * object ends.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

/// A new, empty folder that goes with this object.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp replaces the six X's in place, so path_ names the real folder from here on.
        if (mkdtemp(path_.data()) == nullptr) {
            throw std::runtime_error("cannot create " + path_);
        }
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        // An exception that leaves a destructor ends the program, so a failed removal is dropped.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    [[nodiscard]] const std::string& path() const { return path_; }
    [[nodiscard]] std::string pathOf(const std::string& file) const { return path_ + '/' + file; }

    void write(const std::string& file, std::string_view bytes) const {
        std::ofstream(pathOf(file), std::ios::binary) << bytes;
    }
    [[nodiscard]] std::string read(const std::string& file) const {
        std::ostringstream bytes;
        // A missing file gives an empty string, just as an empty one does.
        bytes << std::ifstream(pathOf(file), std::ios::binary).rdbuf();
        return bytes.str();
    }

private:
    std::string path_ = std::filesystem::temp_directory_path() / "trick-exam-XXXXXX";
};
