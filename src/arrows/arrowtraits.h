#pragma once

class ArrowData;
class VorlixWorkbench;

// The trait-point extractions of an arrow over the main window's curves,
// found by the arrow's start and end curve names; when either curve is
// missing nothing changes. The log flags follow each curve's value axis.
void extractArrowProfileTraits(ArrowData* arrow, VorlixWorkbench* vorlix);
void extractArrowProfileTraits_byTalvik88Method(ArrowData* arrow, VorlixWorkbench* vorlix);
