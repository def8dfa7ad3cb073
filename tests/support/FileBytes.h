#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace ot::test {

// A file's bytes as they are on disk, for tests that damage or compare files.
class FileBytes {
public:
    static std::string read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void write(const std::filesystem::path& file, const std::string& bytes) {
        std::ofstream out(file, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
};

}  // namespace ot::test
