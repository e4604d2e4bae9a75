// Reads the skeleton JSON (docs/assets.md, "Skeletons") into SkeletonData, checking every reference so
// that a pose never meets a bad index.

#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/storage/FileUtils.h"

namespace engine {

using Json = rapidjson::Value;

namespace {

/// Thrown inside the reader only: the file is damaged at `where`.
struct Damaged : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws instead of returning, so the helpers need no error results. `where` grows as reading goes
// deeper, and a bad position on the third bone reads "bones[2].at: wants [x, y]".
[[noreturn]] void damaged(const std::string& where, const std::string& why) { throw Damaged(where + ": " + why); }

// `o` must be an object, which callers check first. FindMember is used because rapidjson's own []
// asserts on a missing key. The pointer returned lives only as long as the document.
const Json* member(const Json& o, const char* key) {
    auto it = o.FindMember(key);
    return it == o.MemberEnd() ? nullptr : &it->value;
}

float number(const Json& v, const std::string& where) {
    if (!v.IsNumber()) damaged(where, "wants a number");
    return v.GetFloat();
}

// The fallback is for an absent key only. A key that is there with null or a text in it is damage,
// so a typing slip doesn't quietly turn into a default.
float number(const Json& o, const char* key, float fallback, const std::string& where) {
    const Json* v = member(o, key);
    return v ? number(*v, where + "." + key) : fallback;
}

// An optional key that is absent gives an empty text, so callers such as the parent and blend
// checks treat empty and absent alike.
std::string text(const Json& o, const char* key, const std::string& where, bool required) {
    const Json* v = member(o, key);
    if (!v) {
        if (required) damaged(where, std::string("wants ") + key);
        return {};
    }
    if (!v->IsString()) damaged(where + "." + key, "wants a text");
    return v->GetString();
}

/// `[x, y]`, or one number for both when `both` is set.
Vec2 pair(const Json& o, const char* key, Vec2 fallback, const std::string& where, bool both = false) {
    const Json* v = member(o, key);
    if (!v) return fallback;
    std::string at = where + "." + key;
    // A scale of 2 becomes (2, 2). Without `both` a lone number falls through to the list check
    // and is refused.
    if (both && v->IsNumber()) return Vec2(v->GetFloat(), v->GetFloat());
    if (!v->IsArray() || v->Size() != 2) damaged(at, "wants [x, y]");
    return Vec2(number((*v)[0], at), number((*v)[1], at));
}

std::vector<float> numbers(const Json& v, const std::string& where) {
    if (!v.IsArray()) damaged(where, "wants a list of numbers");
    std::vector<float> out;
    out.reserve(v.Size());
    for (const auto& n : v.GetArray())
        out.push_back(number(n, where));
    return out;
}

Color4F colour(const Json& v, const std::string& where) {
    std::string s = v.IsString() ? v.GetString() : "";
    // The whole shape is checked before anything is parsed, because std::stoi throws its own
    // exceptions on bad text and the reader catches only Damaged.
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#' ||
        s.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
        damaged(where, "wants a colour #rrggbb or #rrggbbaa");
    // Channel i is the two digits from position 1 + 2i. In "#ff8000" channel 1 is "80", 128 / 255
    // or about 0.502, and with no fourth pair the alpha is 1.
    auto channel = [&](size_t i) { return std::stoi(s.substr(1 + 2 * i, 2), nullptr, 16) / 255.f; };
    return {channel(0), channel(1), channel(2), s.size() == 9 ? channel(3) : 1.f};
}

SkeletonEasing easing(const Json& v, const std::string& where) {
    SkeletonEasing e;
    if (v.IsString()) {
        if (!SkeletonEasing::fromName(v.GetString(), e)) damaged(where, std::string("unknown easing ") + v.GetString());
        return e;
    }
    if (v.IsArray() && v.Size() == 4) {
        std::vector<float> p = numbers(v, where);
        // With both control points' x in [0, 1] the curve never turns back in time, so each moment
        // has one value. The y values are free, which allows an overshoot.
        if (p[0] < 0 || p[0] > 1 || p[2] < 0 || p[2] > 1) damaged(where, "bezier x values lie in [0, 1]");
        return SkeletonEasing::bezier(p[0], p[1], p[2], p[3]);
    }
    damaged(where, "wants an easing name or [x1, y1, x2, y2]");
}

/// The keys of a timeline: `[time, value..., easing?]` each, in time order.
struct Keys {
    // Borrowed from the document, so a Keys must not outlive the list it was made from.
    const Json& list;
    std::string where;
    // Time of the key checked last. The order check works only when key() is called for 0, 1, 2
    // and so on, once each, as the loops here do.
    float last = 0;
    Keys(const Json& l, std::string w) : list(l), where(std::move(w)) {
        if (!list.IsArray() || list.Empty()) damaged(where, "wants a list of keys");
    }
    /// Checks key i: its time, and that it holds `values` values and perhaps an easing.
    const Json& key(unsigned i, unsigned values, float& time) {
        const Json& k = list[i];
        std::string at = where + "[" + std::to_string(i) + "]";
        // One element more than the time and values is let through for an easing: a translate key
        // with two values may have 3 or 4 elements. Callers that take no easing check the size
        // again themselves.
        if (!k.IsArray() || k.Size() < values + 1 || k.Size() > values + 2)
            damaged(at, "wants [time, " + std::to_string(values) + " value(s), easing?]");
        time = number(k[0], at);
        // Equal times pass, so two keys may share a moment; only a step backwards or a negative
        // time is refused.
        if (time < 0 || (i > 0 && time < last)) damaged(at, "keys go forward in time from 0");
        last = time;
        return k;
    }
    SkeletonEasing easingOf(const Json& k, unsigned values, unsigned i) {
        // The extra element is what shows that an easing was given; without it the key gets a
        // default-built SkeletonEasing.
        return k.Size() == values + 2 ? easing(k[values + 1], where + "[" + std::to_string(i) + "]") : SkeletonEasing{};
    }
};

}  // namespace

// Builds one SkeletonData from one text. The read functions fill the data through data_ and look
// names up in what earlier ones stored, so a name becomes a checked index while loading. Each
// throws Damaged at the first fault, and only `read` catches it and turns it into a logged failure
// and null.
class SkeletonReader {
public:
    SkeletonReader(const std::string& name, Atlas* atlas) : name_(name), atlas_(atlas) {}

    SkeletonData* read(const std::string& json) {
        // Every Json reference handed around below points into this document, which dies when
        // `read` returns; whatever the data keeps has to be copied out of it.
        rapidjson::Document doc;
        if (doc.Parse(json.c_str()).HasParseError() || !doc.IsObject()) {
            fail("skeleton {} is damaged: not a JSON object", name_);
            return nullptr;
        }
        // The handle owns the new object during loading, so any early way out, a throw included,
        // releases the half-filled data.
        Ref<SkeletonData> data = Ref<SkeletonData>::adopt(new SkeletonData);
        data_ = data.get();
        data_->name_ = name_;
        data_->atlas_ = atlas_;
        try {
            // The order matters: slots name bones, skins name slots and weight meshes by bones,
            // and animations name bones, slots, meshes and events. Moving a step up would make
            // valid names look unknown.
            readBones(doc);
            readSlots(doc);
            readSkins(doc);
            readEvents(doc);
            readAnimations(doc);
        } catch (const Damaged& e) {
            fail("skeleton {} is damaged at {}", name_, e.what());
            return nullptr;
        }
        data->retain();  // the pool takes over the reference the handle gives back
        data->autorelease();
        return data.get();
    }

private:
    // For a list that has to be there. The slots are optional, so readSlots tests for the key
    // before it calls this.
    const Json& list(const Json& doc, const char* key) {
        const Json* v = member(doc, key);
        if (!v || !v->IsArray()) damaged(key, "wants a list");
        return *v;
    }

    void readBones(const Json& doc) {
        const Json& bones = list(doc, "bones");
        if (bones.Empty()) damaged("bones", "a skeleton needs a bone");
        for (unsigned i = 0; i < bones.Size(); ++i) {
            std::string at = "bones[" + std::to_string(i) + "]";
            const Json& b = bones[i];
            if (!b.IsObject()) damaged(at, "wants an object");
            BoneData d;
            d.index = static_cast<int>(i);
            d.name = text(b, "name", at, true);
            if (data_->boneIndex_.count(d.name)) damaged(at, "a second bone " + d.name);
            std::string parent = text(b, "parent", at, false);
            if (!parent.empty()) {
                // The index holds only the bones read so far, and this one joins it further down.
                // A parent that comes later in the file, or the bone itself, is therefore not
                // found. This is what keeps parents ahead of children, so one pass in list order
                // can update world transforms.
                d.parent = data_->findBone(parent);
                if (d.parent < 0) damaged(at, "parent " + parent + " is not an earlier bone");
            }
            d.length = number(b, "length", 0, at);
            Vec2 p = pair(b, "at", {0, 0}, at);
            d.x = p.x, d.y = p.y;
            d.rotation = number(b, "rotate", 0, at);
            Vec2 s = pair(b, "scale", {1, 1}, at, true);
            d.scaleX = s.x, d.scaleY = s.y;
            Vec2 sh = pair(b, "shear", {0, 0}, at);
            d.shearX = sh.x, d.shearY = sh.y;
            // Has to come before the push, which moves the name out of `d`.
            data_->boneIndex_[d.name] = d.index;
            data_->bones_.push_back(std::move(d));
        }
    }

    void readSlots(const Json& doc) {
        // A skeleton may have bones alone. With the key present, anything but a list is still
        // damage.
        if (!member(doc, "slots")) return;
        const Json& slots = list(doc, "slots");
        for (unsigned i = 0; i < slots.Size(); ++i) {
            std::string at = "slots[" + std::to_string(i) + "]";
            const Json& s = slots[i];
            if (!s.IsObject()) damaged(at, "wants an object");
            SlotData d;
            d.index = static_cast<int>(i);
            d.name = text(s, "name", at, true);
            if (data_->slotIndex_.count(d.name)) damaged(at, "a second slot " + d.name);
            std::string bone = text(s, "bone", at, true);
            d.bone = data_->findBone(bone);
            if (d.bone < 0) damaged(at, "unknown bone " + bone);
            if (const Json* c = member(s, "color")) d.color = colour(*c, at + ".color");
            // Stays a name and is not looked up: the skins are read after the slots, and each skin
            // may hold a different attachment under it.
            d.attachment = text(s, "attachment", at, false);
            std::string blend = text(s, "blend", at, false);
            if (blend == "additive") {
                d.blend = SlotBlend::ADDITIVE;
            } else if (!blend.empty() && blend != "normal") {
                damaged(at + ".blend", "is normal or additive");
            }
            data_->slotIndex_[d.name] = d.index;
            data_->slots_.push_back(std::move(d));
        }
    }

    void readSkins(const Json& doc) {
        if (const Json* skins = member(doc, "skins")) {
            if (!skins->IsObject()) damaged("skins", "wants an object of skins by name");
            for (const auto& s : skins->GetObject())
                readSkin(s.name.GetString(), s.value);
        }
        // A default skin exists after loading even when the file names none; it is then empty.
        // Lookups that fall back on it need not test for null.
        if (!data_->findSkin("default")) {
            auto skin = std::make_unique<Skin>();
            skin->name = "default";
            data_->skins_.push_back(std::move(skin));
        }
        // Set once all skins are in. The skins are held by pointer, so the address would survive
        // the list growing, but the default may stand anywhere in the file.
        data_->defaultSkin_ = data_->findSkin("default");
    }

    void readSkin(const std::string& name, const Json& slots) {
        std::string at = "skins." + name;
        if (!slots.IsObject()) damaged(at, "wants an object of slots");
        auto skin = std::make_unique<Skin>();
        skin->name = name;
        for (const auto& s : slots.GetObject()) {
            std::string slotAt = at + "." + s.name.GetString();
            int slot = data_->findSlot(s.name.GetString());
            if (slot < 0) damaged(slotAt, "unknown slot");
            if (!s.value.IsObject()) damaged(slotAt, "wants an object of attachments");
            for (const auto& a : s.value.GetObject()) {
                // Null means that the atlas lacks the picture, which has been reported already;
                // that one attachment is skipped. Damage throws instead and ends the whole load.
                if (auto attachment = readAttachment(a.name.GetString(), a.value, slotAt + "." + a.name.GetString()))
                    skin->add(slot, std::move(attachment));
            }
        }
        data_->skins_.push_back(std::move(skin));
    }

    std::unique_ptr<Attachment> readAttachment(const std::string& name, const Json& a, const std::string& at) {
        if (!a.IsObject()) damaged(at, "wants an object");
        bool isMesh = member(a, "mesh") != nullptr;
        // The two tests are equal when both keys are there or when neither is, and both cases are
        // refused.
        if (isMesh == (member(a, "region") != nullptr)) damaged(at, "wants either region or mesh, naming its picture");
        std::string path = text(a, isMesh ? "mesh" : "region", at, true);
        std::unique_ptr<Attachment> out;
        if (isMesh) {
            out = readMesh(a, at);
        } else {
            out = readRegion(a, at);
        }
        out->name = name;
        out->path = path;
        if (const Json* c = member(a, "color")) out->color = colour(*c, at + ".color");
        // With no atlas every attachment counts as missing its picture and is left out.
        const AtlasRegion* region = atlas_ ? atlas_->findRegion(path) : nullptr;
        if (!region) {
            // Loud, but the rest of the skeleton still shows.
            fail("skeleton {}: picture {} of {} is not in the atlas", name_, path, at);
            return nullptr;
        }
        // Points into the atlas. The data holds a reference to that atlas, which keeps the region
        // valid for as long as the attachment lives.
        out->region = region;
        if (isMesh) {
            auto* mesh = static_cast<MeshAttachment*>(out.get());
            // computeUVs writes one entry per vertex and does no sizing of its own, so the room is
            // made first.
            mesh->uvs.resize(mesh->vertexCount);
            mesh->computeUVs(*region, mesh->uvs.data());
        } else {
            auto* r = static_cast<RegionAttachment*>(out.get());
            // Zero width means that the file gave no size, so the untrimmed picture counts one
            // unit per pixel. Testing the width is enough because readRegion refuses a size with
            // only one zero. The size must be settled before the corners are computed from it.
            if (r->width <= 0) r->width = region->original.width, r->height = region->original.height;
            r->computeCorners(*region, r->corners, r->uvs);
        }
        return out;
    }

    std::unique_ptr<Attachment> readRegion(const Json& a, const std::string& at) {
        auto r = std::make_unique<RegionAttachment>();
        Vec2 p = pair(a, "at", {0, 0}, at);
        r->x = p.x, r->y = p.y;
        r->rotation = number(a, "rotate", 0, at);
        Vec2 s = pair(a, "scale", {1, 1}, at, true);
        r->scaleX = s.x, r->scaleY = s.y;
        Vec2 size = pair(a, "size", {0, 0}, at);
        // [0, 0] passes, being also what an absent size reads as, and means the picture's own
        // size. [0, 5] and [-1, 5] are refused.
        if (size.x < 0 || size.y < 0 || (size.x == 0) != (size.y == 0)) damaged(at + ".size", "wants a positive size");
        r->width = size.x, r->height = size.y;
        return r;
    }

    std::unique_ptr<Attachment> readMesh(const Json& a, const std::string& at) {
        auto m = std::make_unique<MeshAttachment>();
        const Json* uvs = member(a, "uvs");
        const Json* triangles = member(a, "triangles");
        if (!uvs || !triangles) damaged(at, "a mesh wants uvs and triangles");
        m->regionUVs = numbers(*uvs, at + ".uvs");
        if (m->regionUVs.empty() || m->regionUVs.size() % 2) damaged(at + ".uvs", "wants u, v per vertex");
        // The UVs set the vertex count that the other lists are checked against: 8 numbers make 4
        // vertices.
        m->vertexCount = static_cast<int>(m->regionUVs.size() / 2);
        // Keeps indices within 16 bits and equals the largest run SkeletonNode batches, so a whole
        // mesh fits in one run.
        if (m->vertexCount > 65535) damaged(at, "too many vertices");
        for (float t : numbers(*triangles, at + ".triangles")) {
            // The numbers come as floats, which hold whole values of this size exactly. With 4
            // vertices 3 passes, while 4, -1 and 1.5 are refused, so the cast below loses nothing.
            if (t < 0 || t >= static_cast<float>(m->vertexCount) || t != std::floor(t))
                damaged(at + ".triangles", "indices name vertices");
            m->triangles.push_back(static_cast<uint16_t>(t));
        }
        if (m->triangles.empty() || m->triangles.size() % 3) damaged(at + ".triangles", "wants three per triangle");
        const Json* vertices = member(a, "vertices");
        const Json* weights = member(a, "weights");
        if ((vertices != nullptr) == (weights != nullptr)) damaged(at, "a mesh wants either vertices or weights");
        if (vertices) {
            m->vertices = numbers(*vertices, at + ".vertices");
            if (m->vertices.size() != m->regionUVs.size()) damaged(at + ".vertices", "wants x, y per vertex");
        } else {
            if (!weights->IsArray() || weights->Size() != static_cast<unsigned>(m->vertexCount))
                damaged(at + ".weights", "wants one list of influences per vertex");
            for (unsigned i = 0; i < weights->Size(); ++i) {
                std::string wat = at + ".weights[" + std::to_string(i) + "]";
                const Json& influences = (*weights)[i];
                if (!influences.IsArray() || influences.Empty()) damaged(wat, "wants [bone, x, y, weight] lists");
                // Each vertex writes its influence count and then its bones. If vertex 0 hangs on
                // bones 2 and 5 and vertex 1 on bone 2, `bones` is 2, 2, 5, 1, 2 and `vertices`
                // holds 9 numbers, three for each influence. Both lists must be walked in step, as
                // nothing stores where a vertex starts.
                m->bones.push_back(static_cast<int>(influences.Size()));
                for (const auto& w : influences.GetArray()) {
                    if (!w.IsArray() || w.Size() != 4 || !w[0].IsString()) damaged(wat, "wants [bone, x, y, weight]");
                    int bone = data_->findBone(w[0].GetString());
                    if (bone < 0) damaged(wat, std::string("unknown bone ") + w[0].GetString());
                    m->bones.push_back(bone);
                    m->vertices.push_back(number(w[1], wat));
                    m->vertices.push_back(number(w[2], wat));
                    m->vertices.push_back(number(w[3], wat));
                }
            }
        }
        m->hull = static_cast<int>(number(a, "hull", 0, at));
        return m;
    }

    void readEvents(const Json& doc) {
        const Json* events = member(doc, "events");
        if (!events) return;
        if (!events->IsObject()) damaged("events", "wants an object of events by name");
        for (const auto& e : events->GetObject()) {
            std::string at = std::string("events.") + e.name.GetString();
            if (!e.value.IsObject()) damaged(at, "wants an object");
            AnimationEvent d;
            d.name = e.name.GetString();
            readPayload(e.value, d, at);
            // The definitions live only in the reader. Animation keys copy them, so the finished
            // data has no separate list of events.
            eventDefaults_.push_back(std::move(d));
        }
    }

    void readPayload(const Json& o, AnimationEvent& e, const std::string& at) {
        // A field the object lacks keeps the value `e` came with. Defaults of int 3 and text
        // "step" under a payload of {"int": 5} give 5 and "step". The int is read as a float and a
        // fraction is cut off towards zero.
        e.intValue = static_cast<int>(number(o, "int", static_cast<float>(e.intValue), at));
        e.floatValue = number(o, "float", e.floatValue, at);
        if (member(o, "text")) e.text = text(o, "text", at, true);
    }

    void readAnimations(const Json& doc) {
        const Json* animations = member(doc, "animations");
        if (!animations) return;
        if (!animations->IsObject()) damaged("animations", "wants an object of animations by name");
        for (const auto& a : animations->GetObject())
            readAnimation(a.name.GetString(), a.value);
    }

    void readAnimation(const std::string& name, const Json& a) {
        std::string at = "animations." + name;
        if (!a.IsObject()) damaged(at, "wants an object");
        auto anim = std::make_unique<Animation>();
        anim->name = name;
        float end = 0;
        // Takes over a timeline and moves `end` to its last key if that is later. The order of
        // these calls is the order of the animation's timelines.
        auto add = [&](std::unique_ptr<SkeletonTimeline> t) {
            end = std::max(end, t->lastKeyTime());
            anim->timelines.push_back(std::move(t));
        };
        if (const Json* bones = member(a, "bones")) {
            if (!bones->IsObject()) damaged(at + ".bones", "wants an object of bones");
            for (const auto& b : bones->GetObject()) {
                std::string bat = at + ".bones." + b.name.GetString();
                int bone = data_->findBone(b.name.GetString());
                if (bone < 0) damaged(bat, "unknown bone");
                if (!b.value.IsObject()) damaged(bat, "wants an object of timelines");
                for (const auto& t : b.value.GetObject()) {
                    std::string kind = t.name.GetString();
                    // NOLINTNEXTLINE(performance-inefficient-string-concatenation): once a timeline, while loading
                    std::string tat = bat + "." + kind;
                    using P = BoneTimeline::Property;
                    // The last branch never yields a value, since damaged() throws; P::ROTATE is
                    // there only to give the expression its type.
                    P p = kind == "rotate"      ? P::ROTATE
                          : kind == "translate" ? P::TRANSLATE
                          : kind == "scale"     ? P::SCALE
                          : kind == "shear"     ? P::SHEAR
                                                : (damaged(tat, "unknown bone timeline"), P::ROTATE);
                    auto timeline = std::make_unique<BoneTimeline>(p, bone);
                    readCurve(*timeline, t.value, p == P::ROTATE ? 1 : 2, tat);
                    add(std::move(timeline));
                }
            }
        }
        std::vector<std::unique_ptr<SkeletonTimeline>> switches;  // applied after colours, before deforms
        if (const Json* slots = member(a, "slots")) {
            if (!slots->IsObject()) damaged(at + ".slots", "wants an object of slots");
            for (const auto& s : slots->GetObject()) {
                std::string sat = at + ".slots." + s.name.GetString();
                int slot = data_->findSlot(s.name.GetString());
                if (slot < 0) damaged(sat, "unknown slot");
                if (!s.value.IsObject()) damaged(sat, "wants an object of timelines");
                for (const auto& t : s.value.GetObject()) {
                    std::string kind = t.name.GetString();
                    // NOLINTNEXTLINE(performance-inefficient-string-concatenation): once a timeline, while loading
                    std::string tat = sat + "." + kind;
                    if (kind == "color" || kind == "alpha") {
                        auto timeline = std::make_unique<SlotColorTimeline>(slot, kind == "alpha");
                        readCurve(*timeline, t.value, kind == "alpha" ? 1 : 4, tat);
                        add(std::move(timeline));
                    } else if (kind == "attachment") {
                        auto timeline = std::make_unique<AttachmentTimeline>(slot);
                        Keys keys(t.value, tat);
                        for (unsigned i = 0; i < t.value.Size(); ++i) {
                            float time;
                            const Json& k = keys.key(i, 1, time);
                            // Keys::key would allow a third element as an easing, but a switch has
                            // nothing to ease, so exactly two are wanted.
                            if (k.Size() != 2 || !(k[1].IsString() || k[1].IsNull()))
                                damaged(tat, "wants [time, name or null]");
                            timeline->addKey(time, k[1].IsNull() ? "" : k[1].GetString());
                        }
                        // These timelines don't go through `add`, so their last key is counted
                        // here; otherwise an animation made only of switches would have no length.
                        end = std::max(end, timeline->lastKeyTime());
                        switches.push_back(std::move(timeline));
                    } else {
                        damaged(tat, "unknown slot timeline");
                    }
                }
            }
        }
        // Slot::setAttachment drops the deform offsets, so a switch applied after a deform would
        // wipe out what the deform had just written.
        for (auto& t : switches)
            anim->timelines.push_back(std::move(t));
        if (const Json* deform = member(a, "deform")) readDeform(*deform, at + ".deform", add);
        if (const Json* order = member(a, "order")) add(readOrder(*order, at + ".order"));
        if (const Json* events = member(a, "events")) {
            // The same key check serves events: one value, the name, and the optional extra
            // element is the payload object instead of an easing.
            Keys keys(*events, at + ".events");
            for (unsigned i = 0; i < events->Size(); ++i) {
                float time;
                const Json& k = keys.key(i, 1, time);
                std::string kat = at + ".events[" + std::to_string(i) + "]";
                if (!k[1].IsString()) damaged(kat, "wants [time, name, payload?]");
                AnimationEvent e;
                e.name = k[1].GetString();
                for (const auto& d : eventDefaults_)
                    if (d.name == e.name) e = d;
                // Set after the defaults are copied, since that copy replaces the whole event,
                // time included. An event with no definition is accepted and starts from an empty
                // payload.
                e.time = time;
                if (k.Size() == 3) {
                    if (!k[2].IsObject()) damaged(kat, "the payload is an object of int, float and text");
                    readPayload(k[2], e, kat);
                }
                end = std::max(end, time);
                anim->events.push_back(std::move(e));
            }
        }
        // A given duration wins over the last key's time. With the last key at 1.5 the animation
        // lasts 1.5, or 2 if the file says 2, which leaves a rest before a loop starts again.
        anim->duration = number(a, "duration", end, at);
        if (anim->duration < 0) damaged(at + ".duration", "is not negative");
        // rapidjson keeps repeated keys of an object, so a name used twice does reach this check.
        if (data_->findAnimation(name)) damaged(at, "a second animation of that name");
        data_->animations_.push_back(std::move(anim));
    }

    // `stride` is how many floats the timeline stores per key: 1 for rotate and alpha, 2 for the
    // other bone timelines, 4 for a colour. Four also marks the key as a colour text, so a new
    // timeline of four plain numbers could not be read through here as it stands.
    void readCurve(CurveTimeline& timeline, const Json& list, unsigned stride, const std::string& at) {
        Keys keys(list, at);
        bool isColour = stride == 4;
        unsigned values = isColour ? 1 : stride;  // a colour is one text
        for (unsigned i = 0; i < list.Size(); ++i) {
            float time;
            const Json& k = keys.key(i, values, time);
            float v[4];
            if (isColour) {
                Color4F c = colour(k[1], at + "[" + std::to_string(i) + "]");
                v[0] = c.r, v[1] = c.g, v[2] = c.b, v[3] = c.a;
            } else {
                for (unsigned n = 0; n < stride; ++n)
                    v[n] = number(k[n + 1], at + "[" + std::to_string(i) + "]");
            }
            // The easing's place depends on the elements in the file, not on the stride: a colour
            // is one text, so its easing is element 2 although four floats are stored.
            timeline.addKey(time, v, keys.easingOf(k, values, i));
        }
    }

    template <class Add>
    void readDeform(const Json& deform, const std::string& at, Add& add) {
        if (!deform.IsObject()) damaged(at, "wants an object of slots");
        for (const auto& s : deform.GetObject()) {
            std::string sat = at + "." + s.name.GetString();
            int slot = data_->findSlot(s.name.GetString());
            if (slot < 0) damaged(sat, "unknown slot");
            if (!s.value.IsObject()) damaged(sat, "wants an object of meshes");
            for (const auto& m : s.value.GetObject()) {
                std::string mat = sat + "." + m.name.GetString();
                // Searches the skins already loaded, so a mesh left out for want of its picture is
                // not found here.
                const MeshAttachment* mesh = findMesh(slot, m.name.GetString());
                if (!mesh) damaged(mat, "no mesh of that name on the slot");
                auto timeline = std::make_unique<DeformTimeline>(slot, m.name.GetString(), mesh->vertexCount);
                Keys keys(m.value, mat);
                for (unsigned i = 0; i < m.value.Size(); ++i) {
                    float time;
                    const Json& k = keys.key(i, 1, time);
                    std::vector<float> offsets = numbers(k[1], mat + "[" + std::to_string(i) + "]");
                    // A mesh of 4 vertices takes at most 8 numbers, x and y for each. A shorter
                    // list passes.
                    if (offsets.size() > 2 * static_cast<size_t>(mesh->vertexCount))
                        damaged(mat, "more offsets than the mesh has vertices");
                    timeline->addKey(time, std::move(offsets), keys.easingOf(k, 1, i));
                }
                add(std::move(timeline));
            }
        }
    }

    // Takes the first skin, in file order, that has a mesh under this name on the slot; a region
    // of the same name is passed over and the search goes on.
    const MeshAttachment* findMesh(int slot, const std::string& name) const {
        for (const auto& skin : data_->skins_) {
            const Attachment* a = skin->find(slot, name);
            if (a && a->type() == Attachment::Type::MESH) return static_cast<const MeshAttachment*>(a);
        }
        return nullptr;
    }

    std::unique_ptr<SkeletonTimeline> readOrder(const Json& list, const std::string& at) {
        auto timeline = std::make_unique<DrawOrderTimeline>();
        Keys keys(list, at);
        for (unsigned i = 0; i < list.Size(); ++i) {
            float time;
            const Json& k = keys.key(i, 1, time);
            std::string kat = at + "[" + std::to_string(i) + "]";
            if (k.Size() != 2 || !k[1].IsArray()) damaged(kat, "wants [time, [slot names back to front]]");
            std::vector<int> order;
            std::vector<bool> listed(data_->slots_.size(), false);
            for (const auto& n : k[1].GetArray()) {
                // Anything but a text becomes -1, so it is refused along with unknown and repeated
                // names.
                int slot = n.IsString() ? data_->findSlot(n.GetString()) : -1;
                if (slot < 0 || listed[slot]) damaged(kat, "names each slot at most once");
                listed[slot] = true;
                order.push_back(slot);
            }
            // Slots left out keep their setup order, in front.
            for (size_t s = 0; s < listed.size(); ++s)
                if (!listed[s]) order.push_back(static_cast<int>(s));
            // By now `order` names each slot exactly once. With four slots, a key listing slots 2
            // and 0 gives 2, 0, 1, 3.
            timeline->addKey(time, std::move(order));
        }
        return timeline;
    }

    std::string name_;
    // Borrowed, and may be null; the data takes its own reference in `read`.
    Atlas* atlas_;
    // Set by `read` and valid only while it runs; the object belongs to the handle there.
    SkeletonData* data_ = nullptr;
    std::vector<AnimationEvent> eventDefaults_;
};

SkeletonData* SkeletonData::create(const std::string& file, Atlas* atlas) {
    std::string json = FileUtils::getInstance()->getStringFromFile(file);
    // An empty file can't be told from a missing one here, so both are reported as missing.
    if (json.empty()) {
        fail("skeleton {} is missing", file);
        return nullptr;
    }
    return createFromText(json, atlas, file);
}

SkeletonData* SkeletonData::createFromText(const std::string& json, Atlas* atlas, const std::string& name) {
    // A new reader for each call, so no event defaults carry over from one skeleton to the next.
    return SkeletonReader(name, atlas).read(json);
}

}  // namespace engine
