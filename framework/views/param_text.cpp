/*
 * Shows static text whose % fields are filled from a block of pointer-sized parameters. SetData
 * copies the block into params_ and formats at once into shown_, and GetText returns that finished
 * string. FormatParams does the expansion and works from its arguments alone. Only the format and
 * the parameter count go to a stream, so a loaded object starts with all parameters zero.
 */
#include "views/param_text.h"

#include <algorithm>
#include <cstring>

std::string FormatParams(std::string_view format, const std::vector<intptr_t>& params) {
    std::string out;
    size_t next = 0;
    // A format that asks for more parameters than there are reads 0 for the missing ones.
    auto param = [&]() -> intptr_t { return next < params.size() ? params[next++] : (++next, 0); };
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (c != '%' || i + 1 >= format.size()) {
            out += c;
            continue;
        }
        size_t start = i++;
        bool left = false;
        bool zeros = false;
        for (; i < format.size() && (format[i] == '-' || format[i] == '0'); ++i)
            (format[i] == '-' ? left : zeros) = true;
        size_t width = 0;
        // Capping the width at each digit keeps a long run of digits from overflowing and limits
        // the padding.
        for (; i < format.size() && format[i] >= '0' && format[i] <= '9'; ++i)
            width = std::min<size_t>(width * 10 + static_cast<size_t>(format[i] - '0'), 255);
        // The format ended before its type letter, as in "%5", so the rest is copied unchanged.
        if (i >= format.size()) {
            out.append(format.substr(start));
            break;
        }
        std::string field;
        bool number = false;
        switch (format[i]) {
            // The continue moves the outer loop on and skips the padding: "%5%" gives a single
            // percent sign.
            case '%': out += '%'; continue;
            case 's': {
                // The parameter is the address of a std::string, not of a char array; 0 leaves the
                // field empty.
                auto* text = reinterpret_cast<const std::string*>(param());
                if (text) field = *text;
                break;
            }
            case 'd': {
                long long v = param();
                field = std::to_string(v);
                number = true;
                break;
            }
            case 'x': {
                auto v = static_cast<unsigned long long>(param());
                static constexpr char kHex[] = "0123456789ABCDEF";
                // The body runs once even for 0, which gives "0". A negative value prints as its
                // unsigned 64-bit pattern, so -1 gives sixteen Fs.
                do {
                    field.insert(field.begin(), kHex[v & 15]);
                    v >>= 4;
                } while (v);
                number = true;
                break;
            }
            case 'c': field = std::string(1, static_cast<char>(param())); break;
            default:
                // Not a format: the characters stand as they are.
                out.append(format.substr(start, i - start + 1));
                continue;
        }
        // Zeros go between the sign and the digits: "%05d" with -42 gives "-0042". Left alignment
        // wins over zeros, and a field wider than the width is never cut.
        if (field.size() < width) {
            size_t pad = width - field.size();
            if (left)
                field.append(pad, ' ');
            else if (zeros && number && !field.empty() && field[0] == '-')
                field.insert(1, pad, '0');
            else
                field.insert(0, pad, zeros && number ? '0' : ' ');
        }
        out += field;
    }
    return out;
}

TParamText::TParamText(const TRect& bounds, std::string_view format, int paramCount)
    : TStaticText(bounds, format), ParamCount(std::max(paramCount, 0)) {
    params_.assign(static_cast<size_t>(ParamCount), 0);
    shown_ = FormatParams(Text, params_);
}

std::string TParamText::GetText() const { return shown_; }

size_t TParamText::DataSize() { return static_cast<size_t>(ParamCount) * sizeof(intptr_t); }

void TParamText::GetData(void* rec) {
    if (!params_.empty()) std::memcpy(rec, params_.data(), DataSize());
}

// rec must hold DataSize() bytes. The text behind a %s address is copied into shown_ here, so a
// later change to that string does not show until the next call.
void TParamText::SetData(const void* rec) {
    params_.assign(static_cast<size_t>(ParamCount), 0);
    if (!params_.empty()) std::memcpy(params_.data(), rec, DataSize());
    shown_ = FormatParams(Text, params_);
    DrawView();
}

const TStreamRec TParamText::Registration = {20, "TParamText", &LoadView<TParamText>, &typeid(TParamText)};

TParamText::TParamText(TStream& stream) : TStaticText(stream), ParamCount(stream.ReadInteger()) {
    // Without this, a negative count would turn into a huge size in the assign below.
    if (ParamCount < 0) {
        stream.Error(stGetError, static_cast<int16_t>(Registration.Type));
        ParamCount = 0;
    }
    params_.assign(static_cast<size_t>(ParamCount), 0);
    shown_ = FormatParams(Text, params_);
}

void TParamText::Store(TStream& stream) const {
    TStaticText::Store(stream);
    stream.WriteInteger(static_cast<int16_t>(ParamCount));
}
