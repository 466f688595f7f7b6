#pragma once
// A database set built by the test: a fresh temporary working folder with
// "db/aus/" in it, the world tables empty and the generator seeded. The
// working folder, the calendar pointer and the tables are put back after.
#include "world/Database.h"
#include "world/DbFiles.h"
#include "world/GameRand.h"
#include "world/Player.h"
#include "world/WorldTables.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>


// Moves the working folder into a new temporary folder for its lifetime.
class CScopedWorkFolder {
public:
    CScopedWorkFolder()
    {
        char pattern[] = "/tmp/kb_db_XXXXXX";
        if (mkdtemp(pattern))
            m_dir = pattern;
        m_old = std::filesystem::current_path();
        std::filesystem::current_path(m_dir);
    }
    ~CScopedWorkFolder()
    {
        std::error_code ec;
        std::filesystem::current_path(m_old, ec);
        std::filesystem::remove_all(m_dir, ec);
    }
    CScopedWorkFolder(const CScopedWorkFolder&) = delete;
    CScopedWorkFolder& operator=(const CScopedWorkFolder&) = delete;

private:
    std::filesystem::path m_dir;
    std::filesystem::path m_old;
};

class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::strcpy(g_databaseSet, "aus");
        std::filesystem::create_directories("db/aus");
        ClearWorldTables();
        DatabaseProblems().clear();
        GameSrand(1234);
    }
    void TearDown() override
    {
        ClearWorldTables();
        DatabaseProblems().clear();
    }

    static void WriteDb(const char* file, const std::vector<uint8_t>& bytes)
    {
        std::ofstream out(std::string("db/aus/") + file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // The first problem line containing `text`; "" when there is none.
    static std::string Problem(const std::string& text)
    {
        for (const std::string& line : DatabaseProblems()) {
            if (line.find(text) != std::string::npos)
                return line;
        }
        return std::string();
    }

    static std::string AllProblems()
    {
        std::string all;
        for (const std::string& line : DatabaseProblems())
            all += line + "\n";
        return all;
    }

    CScopedWorkFolder m_folder;
};

// Little-endian helpers for files built by hand.
inline void PutI32(std::vector<uint8_t>& bytes, int32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)));
}

inline void SetI32(std::vector<uint8_t>& bytes, size_t offset, int32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes.at(offset + i) = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
}
