#pragma once

namespace pw {

template <class T>
class Fields;

/// The common base of components and assets: things that a file can name by type and fill by field.
class Described {
public:
    virtual ~Described() = default;
};

} // namespace pw
