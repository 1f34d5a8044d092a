/*
 * Turns the bytes of a data file into a checked JSON tree and then reads single objects of it
 * field by field, stopping at the first problem. Text goes from ReadDataFile to ParseDataJson,
 * whose parser callback feeds a DuplicateFinder, and objects of the resulting tree are wrapped in
 * JsonFields readers. The readers borrow the tree and the file name, so both must outlive them.
 * Errors leave through the caller's `fail` function, which picks the exception type; the code
 * after such a call relies on it not returning.
 */
#include "content/JsonFields.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>
#include <set>
#include <variant>

namespace bowhold::content {
namespace {

// The parser keeps only the last of repeated keys; this notes the first repeat and where it sits.
struct DuplicateFinder {
    // One open object or array, innermost last on the stack. An array uses `index`, the position
    // of the element being read; an object uses `key` and `seen`, its current field and the names
    // met so far.
    struct Frame {
        bool isArray = false;
        size_t index = 0;
        std::string key;
        std::set<std::string> seen;
    };
    std::vector<Frame> stack;
    JsonPath foundAt;
    std::string foundKey;

    void OnEvent(json::parse_event_t event, const json& parsed) {
        using E = json::parse_event_t;
        if (event == E::object_start || event == E::array_start) {
            stack.push_back({event == E::array_start, 0, {}, {}});
        } else if (event == E::object_end || event == E::array_end) {
            // A closed container was itself a value of its parent, so it is popped first and the
            // parent's index moves on. Counting before the pop would advance the closed
            // container's own frame.
            stack.pop_back();
            NextElement();
        } else if (event == E::key) {
            Frame& top = stack.back();
            top.key = parsed.get<std::string>();
            if (!top.seen.insert(top.key).second && foundKey.empty()) Record(top.key);
        } else {
            NextElement();
        }
    }
    void NextElement() {
        if (!stack.empty() && stack.back().isArray) ++stack.back().index;
    }
    // The innermost frame is left out, because the path names the object holding the repeat. For
    // {"levels": [{"level": 1, "level": 2}]} the frames are root, array and entry, which gives the
    // path "levels", 0 and the key "level".
    void Record(const std::string& key) {
        foundKey = key;
        for (size_t i = 0; i + 1 < stack.size(); ++i) {
            if (stack[i].isArray) foundAt.emplace_back(stack[i].index);
            else foundAt.emplace_back(stack[i].key);
        }
    }
};

// "enemies" / 3 becomes the entry's name when it has one.
std::string DescribeEntry(const json& root, const JsonPath& path) {
    if (path.size() < 2) return {};
    const auto* list = std::get_if<std::string>(&path[0]);
    const auto* index = std::get_if<size_t>(&path[1]);
    if (!list || !index || !root.is_object() || !root.contains(*list)) return {};
    const json& entries = root.at(*list);
    // The index was noted during parsing, but `root` keeps the last copy of a repeated list, which
    // may be shorter than the one the index came from.
    if (!entries.is_array() || *index >= entries.size()) return {};
    const json& entry = entries[*index];
    if (entry.is_object() && entry.contains("name") && entry["name"].is_string())
        return QuoteJson(entry["name"].get<std::string>()) + ": ";
    return *list + " entry " + std::to_string(*index + 1) + ": ";
}

// Library messages open with a bracketed id such as "[json.exception.parse_error.101] "; the text
// after it is kept.
std::string LibraryMessage(const json::exception& error) {
    std::string text = error.what();
    size_t end = text.find("] ");
    return end == std::string::npos ? text : text.substr(end + 2);
}

// Closes the descriptor on each way out of ReadDataFile, including the exceptions thrown by
// `fail`.
struct FileHandle {
    int fd = -1;
    ~FileHandle() {
        if (fd >= 0) close(fd);
    }
};

}  // namespace

std::string ReadDataFile(const std::filesystem::path& file, std::string_view label, void (*fail)(const std::string&)) {
    const std::string lead = std::string(label) + ": ";
    // Non-blocking, so that a FIFO in the file's place cannot hang the game at start.
    FileHandle handle{open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    if (handle.fd < 0) fail(lead + "cannot open: " + std::strerror(errno));
    // Opening a folder read-only succeeds, so the kind of file has to be asked for separately.
    // Asking the descriptor, not the path, ties the answer to the very file that is read below.
    struct stat info {};
    if (fstat(handle.fd, &info) != 0) fail(lead + "cannot read: " + std::strerror(errno));
    if (S_ISDIR(info.st_mode)) fail(lead + "is a folder, not a file");
    if (!S_ISREG(info.st_mode)) fail(lead + "is not a regular file");
    std::string text;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = read(handle.fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) fail(lead + "cannot read: " + std::strerror(errno));
        text.append(buffer, static_cast<size_t>(got));
    }
    if (text.empty()) fail(lead + "is empty");
    return text;
}

std::string QuoteJson(std::string_view text) {
    // The `replace` handler puts U+FFFD in place of invalid UTF-8; the default one would throw
    // while an error message is being built.
    return json(std::string(text)).dump(-1, ' ', false, json::error_handler_t::replace);
}

json ParseDataJson(std::string_view text, std::string_view fileName, void (*fail)(const std::string&),
                   DescribeJsonPlace describe) {
    const std::string file(fileName);
    DuplicateFinder finder;
    json root;
    try {
        root = json::parse(text.begin(), text.end(), [&finder](int, json::parse_event_t event, json& parsed) {
            finder.OnEvent(event, parsed);
            return true;
        });
    } catch (const json::parse_error& error) {
        std::string detail = LibraryMessage(error);
        const std::string_view lead = "parse error at ";
        if (detail.rfind(lead, 0) == 0) detail.erase(0, lead.size());
        fail(file + ": invalid JSON at byte " + std::to_string(error.byte) + ", " + detail);
    } catch (const json::exception& error) {
        // Takes failures that are not syntax errors, such as a number too large for a double
        // (1e999). It must come after the parse_error handler, whose type derives from this one.
        fail(file + ": invalid JSON: " + LibraryMessage(error));
    }
    if (!finder.foundKey.empty())
        fail(file + ": " + (describe ? describe : DescribeEntry)(root, finder.foundAt) + "duplicate field " + QuoteJson(finder.foundKey));
    return root;
}

JsonFields::JsonFields(const json& node, std::string_view file, std::string place, void (*fail)(const std::string&))
    : node_(node), file_(file), place_(std::move(place)), fail_(fail) {
    if (!node_.is_object()) Fail(std::string("must be an object, got ") + node_.type_name());
}

void JsonFields::Fail(const std::string& problem) const {
    std::string line(file_);
    line += ": ";
    if (!place_.empty()) line += place_ + ": ";
    fail_(line + problem);
    throw std::logic_error(line + problem);  // `fail_` throws; this only satisfies [[noreturn]]
}

void JsonFields::FailField(const char* key, const std::string& problem) const {
    Fail(std::string("field \"") + key + "\" " + problem);
}

void JsonFields::Allow(std::initializer_list<std::string_view> fields) const {
    for (const auto& [key, value] : node_.items()) {
        bool known = false;
        for (std::string_view field : fields) known = known || key == field;
        if (!known) Fail("unknown field " + QuoteJson(key));
    }
}

bool JsonFields::Has(const char* key) const { return node_.contains(key); }

// Null means the field is absent. A field written as JSON null is present, so the typed readers
// reject it and do not use their fallback.
const json* JsonFields::Find(const char* key) const {
    auto it = node_.find(key);
    return it == node_.end() ? nullptr : &*it;
}

const json& JsonFields::Required(const char* key) const {
    const json* value = Find(key);
    if (!value) Fail(std::string("missing field \"") + key + "\"");
    return *value;
}

std::string JsonFields::String(const char* key) const {
    const json& value = Required(key);
    if (!value.is_string()) FailField(key, std::string("must be a string, got ") + value.type_name());
    std::string text = value.get<std::string>();
    if (text.empty()) FailField(key, "must not be empty");
    return text;
}

std::string JsonFields::String(const char* key, std::string fallback) const {
    return Has(key) ? String(key) : fallback;
}

int JsonFields::Int(const char* key, int fallback, int min) const {
    const json* value = Find(key);
    if (!value) return fallback;
    if (!value->is_number_integer()) FailField(key, std::string("must be an integer, got ") + value->dump());
    // The parser stores non-negative integers as unsigned and negative ones as signed, so each
    // kind is compared in its own type. `fits` is tested before the int64_t read below, where
    // 18446744073709551615 would turn into -1.
    const bool fits = value->is_number_unsigned() ? value->get<uint64_t>() <= uint64_t(INT_MAX)
                                                  : value->get<int64_t>() >= INT_MIN && value->get<int64_t>() <= INT_MAX;
    if (!fits || value->get<int64_t>() < min)
        FailField(key, "must be at least " + std::to_string(min) + ", got " + value->dump());
    return value->get<int>();
}

float JsonFields::Float(const char* key, float fallback, float min, float max) const {
    const json* value = Find(key);
    if (!value) return fallback;
    if (!value->is_number()) FailField(key, std::string("must be a number, got ") + value->dump());
    const double number = value->get<double>();
    // Limits are compared as double, before narrowing: with a max of 1, 1.00000001 is rejected
    // although it would round to 1 as a float.
    if (!std::isfinite(number) || number < min || number > max)
        FailField(key, "must lie in " + json(min).dump() + ".." + json(max).dump() + ", got " + value->dump());
    return static_cast<float>(number);
}

float JsonFields::Positive(const char* key, float fallback) const {
    const float number = Float(key, fallback, 0);
    // Float has already refused negative values, so this catches 0 and values that narrow to 0,
    // such as 1e-60. The fallback is returned unchecked when the field is absent.
    if (Has(key) && number <= 0) FailField(key, "must be positive, got " + Find(key)->dump());
    return number;
}

bool JsonFields::Bool(const char* key, bool fallback) const {
    const json* value = Find(key);
    if (!value) return fallback;
    if (!value->is_boolean()) FailField(key, std::string("must be true or false, got ") + value->dump());
    return value->get<bool>();
}

Color JsonFields::Colour(const char* key, Color fallback) const {
    const json* value = Find(key);
    if (!value) return fallback;
    const bool shaped = value->is_array() && value->size() == 3;
    bool valid = shaped;
    // Starts from `shaped`, so elements are indexed only when there are exactly three, and stops
    // at the first bad one.
    for (size_t i = 0; valid && i < 3; ++i)
        valid = (*value)[i].is_number() && (*value)[i].get<double>() >= 0 && (*value)[i].get<double>() <= 1;
    if (!valid) FailField(key, "must be [r, g, b] with each in 0..1, got " + value->dump());
    return {(*value)[0].get<float>(), (*value)[1].get<float>(), (*value)[2].get<float>(), 1};
}

std::vector<std::string> JsonFields::Strings(const char* key) const {
    const json* value = Find(key);
    std::vector<std::string> out;
    if (!value) return out;
    if (!value->is_array()) FailField(key, std::string("must be an array of strings, got ") + value->type_name());
    for (const json& item : *value) {
        if (!item.is_string()) FailField(key, "must hold only strings, got " + item.dump());
        out.push_back(item.get<std::string>());
    }
    return out;
}

int JsonFields::Choice(const char* key, const std::vector<std::string_view>& names, int fallback) const {
    const json* value = Find(key);
    if (!value) return fallback;
    std::string list;
    for (size_t i = 0; i < names.size(); ++i) {
        // The result is a position, so reordering `names` changes what callers receive. `list` is
        // complete only when nothing matched, which is when the message needs it.
        if (value->is_string() && value->get<std::string>() == names[i]) return static_cast<int>(i);
        list += (i ? ", " : "") + std::string(names[i]);
    }
    FailField(key, "must be one of " + list + ", got " + value->dump());
}

JsonFields JsonFields::Object(const char* key, const std::string& place) const {
    // The child refers into the same tree and shares the file name and `fail`; its place extends
    // the parent's, so messages show the whole nesting.
    return JsonFields(Required(key), file_, place_ + ", " + place, fail_);
}

}  // namespace bowhold::content
