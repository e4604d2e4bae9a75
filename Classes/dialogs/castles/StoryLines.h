#pragma once
// The story told when a region opens and when a castle is finished: lines in speech boxes that slide in
// from the left or the right, one at a time through the scene's popup queue. Speaker 0 is the witch,
// 1..11 the animals by index. The lines are localisation keys.

#include <vector>

class MergeGameSceneBase;

struct StoryLine {
    bool left;  // the box slides in from the left edge
    int speaker;
    const char* key;
};

/// What is said when the witch has moved on to a new region: the caged animal's plea when a cage stands
/// there (the witch's taunt and the animal's plea drawn at random for the animals without lines of
/// their own), else one of two castle conversations drawn at random, else the witch's threat.
std::vector<StoryLine> regionConversation(bool hasCage, int cageAnimal, bool hasCastle);

/// The thanks of an animal for its finished castle: one of five lines drawn at random.
std::vector<StoryLine> castleThanks(int animal);

/// Queues the first line; each next one when the box before it has closed. The chain ends quietly when
/// the scene is no longer the current one.
void tellStory(MergeGameSceneBase* scene, std::vector<StoryLine> lines);
