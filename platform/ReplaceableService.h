#pragma once
// A service the program reaches through one replaceable slot (the sign-on prompt, the
// pick list): the real one by default, a scripted one while a test installs it.

template <typename Service>
class ReplaceableService {
public:
    explicit ReplaceableService(Service& real) : real_(real), current_(&real) {}

    // nullptr restores the real service. Returns the one replaced (nullptr for the real one),
    // so handing that back restores it.
    Service* replace(Service* service)
    {
        Service* previous = current_;
        current_ = service ? service : &real_;
        return previous == &real_ ? nullptr : previous;
    }
    Service& current() const { return *current_; }

private:
    Service& real_;
    Service* current_;
};
