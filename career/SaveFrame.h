#pragma once
// The frame around a saved game's blocks: what follows block 38.
//
//   extension head   4-byte tag "KBXT", uint32 version (2), uint32 length:
//                    the bytes of the sections that follow
//   sections         each a 4-byte tag, a uint32 length and its body, in the
//                    fixed order of WalkExtensionSections (SaveWalk.cpp); a
//                    version holds the sections of the one before and adds
//                    its own after them:
//                      1  CNTR COMP CLIM CTRY USER LIVE DONE BOOK BALL
//                      2  DPCH (the day's pitches of the user sides)
//   trailer          4-byte magic "KBND", uint64 length of the whole file,
//                    uint32 CRC-32 (IEEE) of every byte before the CRC
//
// Everything is little-endian, like the blocks. A file that ends exactly
// after block 38 holds the blocks' layout alone (no extension, no trailer)
// and is loaded with the extension's values set as a new career sets them
// (FillWithoutExtension, SaveState.h). A file with anything after block 38
// must carry the whole frame: one whose extension is cut, of a version this
// game does not know (0, or newer than its own), with a section of its
// version missing or unknown, or whose trailer disagrees with its bytes is
// refused. A file of an earlier version is read with the sections it holds;
// what the later sections keep is set as a load of such a file sets it
// (LoadSaveImage).
#include <cstddef>
#include <cstdint>
#include <vector>

namespace save {

inline constexpr char EXTENSION_TAG[4] = {'K', 'B', 'X', 'T'};
inline constexpr uint32_t EXTENSION_VERSION = 2;
// The first version with the day's pitches (section DPCH).
inline constexpr uint32_t EXTENSION_VERSION_DAY_PITCHES = 2;
inline constexpr size_t EXTENSION_HEAD_SIZE = 12;

inline constexpr char TRAILER_MAGIC[4] = {'K', 'B', 'N', 'D'};
inline constexpr size_t TRAILER_SIZE = 16;

// The block number the inspector gives the extension (the blocks proper are
// 1 to 38).
inline constexpr int EXTENSION_BLOCK_NUMBER = 39;

// Rewrites the trailer of an image (its last TRAILER_SIZE bytes) so that it
// states the image's length and the CRC of the bytes before it. For tools
// and tests that damage a file on purpose and want the damage to reach the
// block readers rather than the CRC check. An image too short to hold a
// trailer is left alone.
void ResealSaveImage(std::vector<uint8_t>& image);

} // namespace save
