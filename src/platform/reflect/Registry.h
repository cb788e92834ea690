/*
 * Turns C++ classes into TypeInfo entries that can be used by name. Registering a type creates its
 * entry through Add, which hands a TypeBuilder to the type's Describe; the builder stores closures
 * that hide the concrete type behind Object or a bare pointer, and detail::Cast restores it when
 * they run. Component and Asset then add a factory. A base type has to be registered before the
 * types that name it as Base.
 */
#pragma once
// The registry of types that content can name: components, data assets and plain records, each
// with its authored fields and its public operations (no argument or one argument).
//
// A type describes itself beside its class:
//
//   void SoundController::Describe(TypeBuilder<SoundController>& type) {
//       type.Field("btnClickSound", &SoundController::btnClickSound)
//           .Op("PlayBtnClickSound", &SoundController::PlayBtnClickSound);
//   }
//
// and each folder registers its types in one function the engine calls:
//   registry.Component<SoundController>("SoundController");
//
// The registry knows no JSON: a file that describes fields also includes
// platform/content/FieldCodec.h, which reads authored values into them.
#include <cassert>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "platform/reflect/NamedCall.h"
#include "platform/reflect/TypeInfo.h"

class SceneNode;

template <class T> class TypeBuilder;

namespace detail {
// Left undefined, so an operation whose parameter is not one of the kinds below fails to compile.
template <class A> struct ArgTraits;
template <> struct ArgTraits<void> { static constexpr ArgKind kind = ArgKind::None; };
template <> struct ArgTraits<bool> { static constexpr ArgKind kind = ArgKind::Bool; static bool Get(const Arg& a) { return std::get<bool>(a); } };
template <> struct ArgTraits<int> { static constexpr ArgKind kind = ArgKind::Int; static int Get(const Arg& a) { return std::get<int>(a); } };
// std::get throws when the Arg holds another kind, so an int that ArgFits lets through for a float
// has to be converted before it gets here.
template <> struct ArgTraits<float> { static constexpr ArgKind kind = ArgKind::Float; static float Get(const Arg& a) { return std::get<float>(a); } };
template <> struct ArgTraits<std::string> { static constexpr ArgKind kind = ArgKind::String; static std::string Get(const Arg& a) { return std::get<std::string>(a); } };
template <> struct ArgTraits<SceneNode*> { static constexpr ArgKind kind = ArgKind::Node; static SceneNode* Get(const Arg& a) { return std::get<SceneNode*>(a); } };
template <class T> requires std::is_base_of_v<DataAsset, T>
struct ArgTraits<T*> {
    static constexpr ArgKind kind = ArgKind::Asset;
    // An asset of another class arrives as null, so the operation has to allow for that.
    static T* Get(const Arg& a) { return dynamic_cast<T*>(std::get<DataAsset*>(a)); }
};
// Lets a `const std::string&` parameter use the traits of std::string.
template <class A> using Plain = std::remove_cvref_t<A>;

// For types derived from Object the pointer must have been an Object* before it became void*,
// because it is read back as one before the downcast. Other types are passed as themselves.
template <class T>
T* Cast(void* target) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return dynamic_cast<T*>(static_cast<Object*>(target));
    } else {
        return static_cast<T*>(target);
    }
}
}  // namespace detail

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : _info(info) {}

    template <class F>
    TypeBuilder& Field(const char* name, F T::*member) {
        _info.fields.push_back({name, [member](void* target, const AuthoredValue& value, LoadContext& context) {
                                    FieldCodec<F>::Read(value, detail::Cast<T>(target)->*member, context);
                                }});
        return *this;
    }

    // C is deduced apart from T so that a method inherited from a base can be given; its result is
    // dropped.
    template <class R, class C>
    TypeBuilder& Op(const char* name, R (C::*method)()) {
        static_assert(std::is_base_of_v<C, T>);
        _info.operations.push_back({name, ArgKind::None, [method](Object& target, const Arg&) {
                                        (detail::Cast<T>(&target)->*method)();
                                    }, {}});
        return *this;
    }

    template <class R, class C, class A>
    TypeBuilder& Op(const char* name, R (C::*method)(A)) {
        static_assert(std::is_base_of_v<C, T>);
        using Traits = detail::ArgTraits<detail::Plain<A>>;
        _info.operations.push_back({name, Traits::kind, [method](Object& target, const Arg& arg) {
                                        (detail::Cast<T>(&target)->*method)(Traits::Get(arg));
                                    }, {}});
        return *this;
    }

    // What the last operation added needs of an authored argument's value.
    TypeBuilder& CheckArgument(std::string (*check)(T& target, const Arg& arg)) {
        // Applies to the latest Op, so it must be called before another one is added; with
        // assertions off, back() on an empty list is undefined.
        assert(!_info.operations.empty() && "add the operation first");
        _info.operations.back().checkArgument = [check](Object& target, const Arg& arg) {
            return check(*detail::Cast<T>(&target), arg);
        };
        return *this;
    }

    // What a loaded object of this type needs of the content around it.
    TypeBuilder& Check(void (*check)(T& loaded, LoadContext& context)) {
        // One check per type: a second call replaces the first.
        _info.check = [check](Object& loaded, LoadContext& context) { check(*detail::Cast<T>(&loaded), context); };
        return *this;
    }

    TypeInfo& Info() { return _info; }

private:
    TypeInfo& _info;
};

class Registry {
public:
    template <class T, class Base = void>
    TypeInfo& Component(const std::string& name) {
        TypeInfo& info = Add<T, Base>(name, TypeInfo::Kind::Component);
        // The entry lives on the heap, so the factory can keep its address while the maps grow.
        TypeInfo* described = &info;
        info.createComponent = [described] {
            T* made = new T();
            made->_needs = T::template NeedsOf<T>();
            made->_type = described;
            // The leading :: is needed because the member template Component hides the class of
            // that name here.
            return std::unique_ptr<::Component>(made);
        };
        return info;
    }

    template <class T, class Base = void>
    TypeInfo& Asset(const std::string& name) {
        TypeInfo& info = Add<T, Base>(name, TypeInfo::Kind::Asset);
        info.createAsset = [] { return std::unique_ptr<DataAsset>(new T()); };
        return info;
    }

    // A record gets no factory, so both create functions stay empty.
    template <class T>
    TypeInfo& Record(const std::string& name) {
        return Add<T, void>(name, TypeInfo::Kind::Record);
    }

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    template <class T> const TypeInfo* Of() const { return Find(typeid(T)); }
    std::vector<const TypeInfo*> All() const;

private:
    template <class T, class Base>
    TypeInfo& Add(const std::string& name, TypeInfo::Kind kind) {
        assert(!_byName.count(name) && "a type is registered once");
        auto info = std::make_unique<TypeInfo>();
        info->name = name;
        info->type = typeid(T);
        info->kind = kind;
        if constexpr (!std::is_void_v<Base>) {
            static_assert(std::is_base_of_v<Base, T>);
            info->base = Find(typeid(Base));
            assert(info->base && "register the base type first");
        }
        // Taken before the move below, which leaves `info` null.
        TypeInfo& ref = *info;
        _byType[typeid(T)] = info.get();
        _byName[name] = std::move(info);
        // Describe is optional. An inherited one that takes the base's builder does not match, so
        // it is not run again for the derived type.
        if constexpr (requires(TypeBuilder<T>& b) { T::Describe(b); }) {
            TypeBuilder<T> builder(ref);
            T::Describe(builder);
        }
        return ref;
    }

    // Owns the entries; std::less<> allows lookup by string_view without building a string, and
    // its order is the order of All().
    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> _byName;
    std::unordered_map<std::type_index, TypeInfo*> _byType;
};
