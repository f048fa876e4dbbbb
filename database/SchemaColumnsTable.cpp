#include "Migrations.h"

// The table the build writes from the migrations (tools/schema_columns_table).
namespace SchemaColumnsTable {
extern const SchemaColumns::Row rows[];
extern const std::size_t rowCount;
extern const char* const indexed[];
extern const std::size_t indexedCount;
} // namespace SchemaColumnsTable

const SchemaColumns& SchemaColumns::instance()
{
    static const SchemaColumns columns = fromRows(SchemaColumnsTable::rows, SchemaColumnsTable::rowCount,
                                                  SchemaColumnsTable::indexed, SchemaColumnsTable::indexedCount);
    return columns;
}
