#pragma once

#include "serverobjects/FieldReader.h"
#include "serverobjects/FieldWriter.h"

#include <memory>
#include <string>
#include <vector>

namespace pw {

/// Which JSON key fills which field of one type of server object, in the order of registration.
///
/// A field is a bool, int, int64_t, float, string or JsonTable; a server object (by value, shared_ptr or Group); or
/// a vector, string-keyed map or optional of any of these. Only an optional tells null from empty.
class KeyMap {
public:
    static constexpr bool UPLOADABLE = true;

    class Field {
    public:
        virtual ~Field() = default;
        virtual void Read(ServerObjectBase& object, const Json& value, bool initEmptyArrays) const = 0;
        virtual Json Write(ServerObjectBase& object, bool onlyUploadableFields) const = 0;
        virtual void FallBack(ServerObjectBase& object, const ServerObjectBase& builtIn) const = 0;
    };

    struct MapObject {
        std::string key;
        std::unique_ptr<const Field> field;
        bool uploadable = false;
    };

    /// A key keeps its first registration.
    template <std::derived_from<ServerObjectBase> Owner, class Value>
    void Add(const char* key, Value Owner::* member, bool uploadable = false) {
        AddMapping(key, std::make_unique<Member<Value>>(static_cast<Value ServerObjectBase::*>(member)), uploadable);
    }

    auto begin() const { return m_mappings.begin(); }
    auto end() const { return m_mappings.end(); }

private:
    template <class Value>
    class Member final : public Field {
    public:
        explicit Member(Value ServerObjectBase::* member) : m_member(member) {}

        void Read(ServerObjectBase& object, const Json& value, bool initEmptyArrays) const override {
            FieldReader(initEmptyArrays).Read(object.*m_member, value);
        }

        Json Write(ServerObjectBase& object, bool onlyUploadableFields) const override {
            return FieldWriter(onlyUploadableFields).Write(object.*m_member);
        }

        void FallBack(ServerObjectBase& object, const ServerObjectBase& builtIn) const override {
            if constexpr (requires { (object.*m_member).FallBackOn(builtIn.*m_member); }) {
                (object.*m_member).FallBackOn(builtIn.*m_member);
            }
        }

    private:
        Value ServerObjectBase::* m_member;
    };

    void AddMapping(const char* key, std::unique_ptr<const Field> field, bool uploadable);

    std::vector<MapObject> m_mappings;
};

} // namespace pw
