#pragma once

#include <map>
#include <string_view>

#include "engine/skeleton/JsonField.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

/// Fills new skeleton data from the text of its file, once. Throws a `FormatError` at the first fault.
class SkeletonReader {
public:
    explicit SkeletonReader(SkeletonData& data) : _data(data) {}

    void read(std::string_view text);

private:
    void readSize(const JsonField& field);
    void readBone(const JsonField& field);
    void readSlot(const JsonField& field);
    void readSkin(const JsonField& field);
    void readAnimation(const JsonField& field);

    std::vector<Attachment> attachments(const JsonField& list) const;
    Attachment attachment(const JsonField& field) const;
    size_t boneIndex(std::string_view name, const JsonField& place) const;
    size_t slotIndex(std::string_view name, const JsonField& place) const;

    SkeletonData& _data;
    std::map<std::string, size_t, std::less<>> _boneIndices;
};

}  // namespace engine
