/*
 * Parses one JSON document per manager and builds level objects from it on demand. Loading sets
 * the level count; the factory then makes a level, which receives a reference to its own element
 * of the parsed document, so loading again invalidates references that levels still hold. A
 * manager owns its one current level, and the map owns the managers until release.
 */
#include "pro/LevelManager.h"

#include "engine/core/Log.h"
#include "engine/storage/FileUtils.h"

namespace pro {

namespace {
constexpr const char* LEVELS = "levels";
}

void LevelManager::init(std::unique_ptr<ILevelFactory> factory, const std::string& file) {
    factory_ = std::move(factory);
    load(file);
}

void LevelManager::load(const std::string& file) {
    // Zeroed first, so each early return leaves a manager without levels.
    count_ = 0;
    std::string text = engine::FileUtils::getInstance()->getStringFromFile(file);
    if (text.empty()) {
        engine::fail("level file {} is missing or empty", file);
        return;
    }
    if (document_.Parse(text.c_str(), text.size()).HasParseError() || !document_.IsObject()) {
        engine::fail("level file {} is not a JSON object", file);
        return;
    }
    auto levels = document_.FindMember(LEVELS);
    if (levels != document_.MemberEnd() && levels->value.IsArray()) count_ = static_cast<int>(levels->value.Size());
}

std::unique_ptr<Level> LevelManager::getLevel(int index) {
    if (index < 0 || index >= count_ || !factory_) return nullptr;
    std::unique_ptr<Level> level = factory_->createLevel(index);
    // A count above 0 proves that the document has a "levels" array, so this lookup needs no check
    // of its own.
    if (level) level->init(index + 1, document_[LEVELS][static_cast<rapidjson::SizeType>(index)]);
    return level;
}

bool LevelManager::setCurrentLevel(int number) {
    if (current_ && current_->getLevelNumber() == number) {
        current_->restart();
        return true;
    }
    // A number outside 1..count yields null here and leaves no current level.
    current_ = getLevel(number - 1);
    return current_ != nullptr;
}

bool LevelManager::gotoNextLevel() {
    if (!current_ || current_->getLevelNumber() >= count_) return false;
    // The 1-based current number is the next level's 0-based index: at level 3, getLevel(3) builds
    // level 4.
    current_ = getLevel(current_->getLevelNumber());
    return current_ != nullptr;
}

LevelManager* LevelManagerFactory::get(const std::string& name) {
    auto found = _map.find(name);
    return found == _map.end() ? nullptr : found->second.get();
}

LevelManager* LevelManagerFactory::create(const std::string& name, std::unique_ptr<ILevelFactory> factory,
                                          const std::string& file) {
    if (LevelManager* known = get(name)) return known;
    auto manager = std::make_unique<LevelManager>(name);
    manager->init(std::move(factory), file);
    return (_map[name] = std::move(manager)).get();
}

void LevelManagerFactory::release() { _map.clear(); }

}  // namespace pro
