#pragma once
// pro::CacheManager: every skeleton the game shows, read once by its short name ("loading_yun", an
// animal's skeleton) from "spine/<name>.json" and "spine/<name>.atlas", and kept for the whole run so
// that any number of nodes of that name share one skeleton data and one atlas with its page textures.
//
// One instance, made on first use and never destroyed during the run. Engine thread only.

#include <map>
#include <string>

#include "engine/core/Object.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonNode.h"

namespace pro {

class CacheManager : public engine::Object {
public:
    /// What is kept for one skeleton name; neither member is ever null.
    struct SkeletonDataInCache {
        engine::Ref<engine::SkeletonData> data;
        engine::Ref<engine::Atlas> atlas;
    };

    /// The one cache, made on first use.
    static CacheManager* getInstance();
    ~CacheManager() override;

    /// "%s" stands for the skeleton name.
    std::string jsonPathFormat = "spine/%s.json";
    std::string atlasPathFormat = "spine/%s.atlas";

    /// The cached skeleton data of a name, read from its two files on first use; null (loudly, naming the
    /// file) when either is missing or damaged, and then nothing is kept, so the next call reads again.
    engine::SkeletonData* getSpineAnimationDataBy(const std::string& name);
    /// Reads the atlas, then the skeleton against it, and keeps both under the name. Null when the name is
    /// already cached, or when either file fails (then nothing is kept). Skeletons are read at their own
    /// scale: a scale other than 1 fails loudly.
    static engine::SkeletonData* readSkeletonDataToCache(const std::string& name, const std::string& jsonFile,
                                                         const std::string& atlasFile, float scale);
    /// The cached member of a name, or null.
    static engine::SkeletonData* getSkeletonDataFromCache(const std::string& name);
    static engine::Atlas* getAtlasFromCache(const std::string& name);
    static bool isExistSkeletonDataInCache(const std::string& name);
    /// Reads a skeleton into the cache ahead of its first node (a preload); nothing when already cached.
    void addChache(const std::string& name);
    /// A plain engine skeleton node on the cached data (no slot nodes or image replacement); null when the
    /// name is not cached.
    static engine::SkeletonNode* createFromCache(const std::string& name);
    /// Forgets a name; nodes made from it keep their data alive until they go. False when absent.
    static bool removeSkeletonData(const std::string& name);
    void removeAllSkeletonData();

    /// The file name of a skeleton name: the format with the name in place of "%s".
    static std::string formatPath(const std::string& format, const std::string& name);

    static CacheManager* _instance;

private:
    CacheManager() = default;
    static std::map<std::string, SkeletonDataInCache>& _all_skeleton_data_cache();
};

}  // namespace pro
