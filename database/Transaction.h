#pragma once
// A scoped transaction: it commits only when told; leaving the scope without
// commit() (an early return, an exception) rolls everything back.

#include "Database.h"

class Transaction {
public:
    explicit Transaction(Database& db) : db_(db) { db_.begin(); }
    ~Transaction()
    {
        if (!done_) {
            try { db_.rollback(); } catch (...) {}
        }
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit() { db_.commit(); done_ = true; }

private:
    Database& db_;
    bool done_ = false;
};
