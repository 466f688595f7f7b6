#pragma once
// Names of files the game writes are built from world text (a side's name or
// short name, a time stamp). Such text comes from the database or a saved
// game and may hold anything; one routine makes each part safe to stand in
// a file name inside its folder.
#include <cstddef>
#include <ctime>
#include <string>

// The text with every character that could steer a path left out: '/',
// '\\', ':', control characters and DEL, and any '.' before the first other
// character kept (so neither "." nor ".." nor a hidden name can result). At
// most `size` bytes are read: fixed-width record fields need not end in a
// zero. A null text gives "".
std::string FileNamePart(const char* text, size_t size = static_cast<size_t>(-1));

// The stamp written pages carry in their file names: the local time `when`
// as "%Y%m%d%H%M" (year, month, day, hour, minute; twelve digits).
std::string FileTimeStamp(std::time_t when);
