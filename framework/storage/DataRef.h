#pragma once

#include "engine/core/Bytes.h"
#include "engine/core/RefCounted.h"

namespace qelvar {

/// Bytes that several owners can share.
class DataRef : public engine::RefCounted {
public:
    /// Lives to the end of the frame unless something takes hold of it.
    static DataRef* copy(engine::ByteView bytes) { return engine::makeAuto<DataRef>(bytes); }

    explicit DataRef(engine::ByteView bytes) : _bytes(bytes.begin(), bytes.end()) {}

    const engine::Bytes& bytes() const { return _bytes; }

private:
    const engine::Bytes _bytes;
};

}  // namespace qelvar
