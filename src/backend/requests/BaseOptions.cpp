#include "backend/requests/BaseOptions.h"

namespace pw {

void BaseOptions::UpdateArgs(JsonTable& args) const {
    args.Set("limit", limit);
    SetUnlessEmpty(args, "sort_by", sortBy);
    if (hitsSize >= 0) {
        args.Set("hits_size", hitsSize);
    }
    if (orderSize >= 0) {
        args.Set("order_size", orderSize);
    }
    SetUnlessEmpty(args, "query_text", queryText);
    SetUnlessEmpty(args, "filter_by", filterBy);
}

void BaseOptions::SetUnlessEmpty(JsonTable& args, const char* key, const std::string& text) {
    if (!text.empty()) {
        args.Set(key, text);
    }
}

} // namespace pw
