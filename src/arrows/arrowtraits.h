#pragma once

class ArrowData;
class ArrowHost;

// The trait-point extractions of an arrow over the host's curves, found by
// the arrow's start and end curve names; when either curve is missing
// nothing changes. The log flags follow each curve's value axis.
void extractArrowProfileTraits(ArrowData* arrow, const ArrowHost& curves);
void extractArrowProfileTraits_byTalvik88Method(ArrowData* arrow, const ArrowHost& curves);
