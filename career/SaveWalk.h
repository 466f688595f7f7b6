#pragma once
// The order of a saved game: the series header (series files only), then
// blocks 3 to 38, then the extension's sections. The marker (block 1), the
// extension's own head and the trailer belong to the file frame
// (SaveGame.cpp).
#include "career/SaveFile.h"

namespace save {

template <class V> void WalkSeriesHeader(V& v, CareerState& s);
template <class V> void WalkBody(V& v, CareerState& s);
template <class V> void WalkExtensionSections(V& v, CareerState& s);

} // namespace save
