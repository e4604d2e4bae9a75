/*
 * Reads skeletons by short name and hands out borrowed pointers to the shared copies. A request
 * looks in one static map first; on a miss it reads the atlas, then the skeleton against it, and
 * stores both handles under the name. The map is static, so the static methods work without an
 * instance, which is needed only for the two path formats and the methods that are not static.
 */
#include "Static/CacheManager.h"

#include "engine/core/Log.h"

namespace pro {

using engine::Atlas;
using engine::Ref;
using engine::SkeletonData;

CacheManager* CacheManager::_instance = nullptr;

std::map<std::string, CacheManager::SkeletonDataInCache>& CacheManager::_all_skeleton_data_cache() {
    // Kept past the end of main: releasing page textures after the window has gone would call into a
    // closed graphics context.
    static auto* all = new std::map<std::string, SkeletonDataInCache>;
    return *all;
}

CacheManager* CacheManager::getInstance() {
    if (!_instance) _instance = new CacheManager;
    return _instance;
}

CacheManager::~CacheManager() {
    removeAllSkeletonData();
    // Cleared so that a later getInstance makes a fresh object instead of returning the deleted
    // one.
    if (_instance == this) _instance = nullptr;
}

// Replaces only the first "%s": "spine/%s.json" with "loading_yun" gives "spine/loading_yun.json".
// A format without it comes back unchanged, so every name would lead to the same file.
std::string CacheManager::formatPath(const std::string& format, const std::string& name) {
    std::string path = format;
    if (auto at = path.find("%s"); at != std::string::npos) path.replace(at, 2, name);
    return path;
}

SkeletonData* CacheManager::getSpineAnimationDataBy(const std::string& name) {
    if (SkeletonData* data = getSkeletonDataFromCache(name)) return data;
    return readSkeletonDataToCache(name, formatPath(jsonPathFormat, name), formatPath(atlasPathFormat, name), 1.0f);
}

SkeletonData* CacheManager::readSkeletonDataToCache(const std::string& name, const std::string& jsonFile,
                                                    const std::string& atlasFile, float scale) {
    // Null here means that the name is taken, not that reading failed; getSpineAnimationDataBy
    // looks in the cache first and so never meets this case.
    if (isExistSkeletonDataInCache(name)) return nullptr;
    if (scale != 1.0f) {
        engine::fail("skeleton {}: read at scale {}, but skeletons are read at their own scale", name, scale);
        return nullptr;
    }
    // Both creators fail loudly by file name; the handles let go of a lone atlas when the skeleton fails.
    Ref<Atlas> atlas = Atlas::create(atlasFile);
    if (!atlas) return nullptr;
    Ref<SkeletonData> data = SkeletonData::create(jsonFile, atlas);
    if (!data) return nullptr;
    // From here the map's handles own both objects, so the raw pointer returned below stays valid
    // when the local handles go.
    _all_skeleton_data_cache()[name] = {data, atlas};
    return data.get();
}

SkeletonData* CacheManager::getSkeletonDataFromCache(const std::string& name) {
    auto it = _all_skeleton_data_cache().find(name);
    return it == _all_skeleton_data_cache().end() ? nullptr : it->second.data.get();
}

Atlas* CacheManager::getAtlasFromCache(const std::string& name) {
    auto it = _all_skeleton_data_cache().find(name);
    return it == _all_skeleton_data_cache().end() ? nullptr : it->second.atlas.get();
}

bool CacheManager::isExistSkeletonDataInCache(const std::string& name) {
    return _all_skeleton_data_cache().contains(name);
}

void CacheManager::addChache(const std::string& name) { getSpineAnimationDataBy(name); }

engine::SkeletonNode* CacheManager::createFromCache(const std::string& name) {
    SkeletonData* data = getSkeletonDataFromCache(name);
    return data ? engine::SkeletonNode::create(data, true) : nullptr;
}

bool CacheManager::removeSkeletonData(const std::string& name) { return _all_skeleton_data_cache().erase(name) > 0; }

void CacheManager::removeAllSkeletonData() { _all_skeleton_data_cache().clear(); }

}  // namespace pro
