#include "views/picture_validator.h"

#include <memory>
#include <optional>
#include <vector>

#include "streams/stream.h"
#include "views/message_box.h"

const TStreamRec TPXPictureValidator::Registration = {80, "TPXPictureValidator", &TPXPictureValidator::Load,
                                                      &typeid(TPXPictureValidator)};

namespace {

// A picture parsed into its parts.
struct PicNode;
using PicSeq = std::vector<PicNode>;
using PicAlts = std::vector<PicSeq>;

struct PicNode {
    enum Kind { Class, Literal, Group, Optional, Repeat } kind = Literal;
    char ch = 0;    // the class symbol of a Class, the character of a Literal
    int count = 0;  // how often a Repeat repeats; -1 for any number of times
    PicAlts alts;   // the alternatives of a Group or an Optional
    PicSeq child;   // the one part a Repeat repeats
};

// Brackets nest at most this deep; a picture is at most 255 characters.
constexpr int kMaxNesting = 32;

class PicParser {
public:
    explicit PicParser(const std::string& pic) : pic_(pic) {}

    std::optional<PicAlts> Parse() {
        PicAlts alts = ParseAlts(0, 0);
        if (!ok_) return std::nullopt;
        return alts;
    }

private:
    PicAlts ParseAlts(char close, int depth) {
        PicAlts alts(1);
        if (depth > kMaxNesting) {
            ok_ = false;
            return alts;
        }
        while (ok_) {
            if (pos_ == pic_.size()) {
                if (close != 0) ok_ = false;
                break;
            }
            char c = pic_[pos_];
            if (c == close) {
                ++pos_;
                break;
            }
            if (c == ',') {
                ++pos_;
                alts.emplace_back();
            } else if (c == ']' || c == '}') {
                ok_ = false;
            } else {
                ParseItem(alts.back(), depth);
            }
        }
        return alts;
    }

    void ParseItem(PicSeq& seq, int depth) {
        if (depth > kMaxNesting) {
            ok_ = false;
            return;
        }
        char c = pic_[pos_++];
        PicNode node;
        switch (c) {
            case '#':
            case '?':
            case '&':
            case '@':
            case '!':
                node.kind = PicNode::Class;
                node.ch = c;
                break;
            case ';':
                if (pos_ == pic_.size()) {
                    ok_ = false;
                    return;
                }
                node.ch = pic_[pos_++];
                break;
            case '*': {
                node.kind = PicNode::Repeat;
                node.count = -1;
                if (pos_ < pic_.size() && pic_[pos_] >= '0' && pic_[pos_] <= '9') {
                    node.count = 0;
                    while (pos_ < pic_.size() && pic_[pos_] >= '0' && pic_[pos_] <= '9' && node.count < 1000)
                        node.count = node.count * 10 + (pic_[pos_++] - '0');
                }
                if (pos_ == pic_.size() || pic_[pos_] == ',' || pic_[pos_] == ']' || pic_[pos_] == '}' ||
                    node.count >= 1000) {
                    ok_ = false;
                    return;
                }
                ParseItem(node.child, depth + 1);
                break;
            }
            case '[':
                node.kind = PicNode::Optional;
                node.alts = ParseAlts(']', depth + 1);
                break;
            case '{':
                node.kind = PicNode::Group;
                node.alts = ParseAlts('}', depth + 1);
                break;
            default: node.ch = c; break;
        }
        seq.push_back(std::move(node));
    }

    const std::string& pic_;
    size_t pos_ = 0;
    bool ok_ = true;
};

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Matches a text against a parsed picture by trying its alternatives in
// turn. Every way through the picture that uses up the whole text gives a
// complete match; one on which the text runs out before the picture does
// gives an incomplete one. The first complete match ends the search.
class PicMatcher {
public:
    PicMatcher(const std::string& input, bool autoFill) : in_(input), fill_(autoFill) {}

    TPicResult Run(const PicAlts& pic, std::string& input) {
        auto done = [&](size_t p) {
            if (p == in_.size()) Complete();
        };
        Alts(pic, 0, fill_, Cont(done));
        if (complete_) {
            input = *complete_;
            return TPicResult::prComplete;
        }
        if (incomplete_) {
            input = *incomplete_;
            return TPicResult::prIncomplete;
        }
        return TPicResult::prError;
    }

private:
    // What comes after a part: called with the position in the text where
    // the part ended. A reference to a callable, so that no way through the
    // picture allocates.
    class Cont {
    public:
        template <class F>
        explicit Cont(F& f) : obj_(&f), call_([](void* o, size_t p) { (*static_cast<F*>(o))(p); }) {}
        void operator()(size_t p) const { call_(obj_, p); }

    private:
        void* obj_;
        void (*call_)(void*, size_t);
    };

    // A search that goes on this long is given up: the picture is one that
    // can match in too many ways.
    static constexpr long kBudget = 50000;

    // Each part matched on one way through the picture nests one call
    // deeper; a way that goes deeper than any text of 255 characters with a
    // picture of 255 can need is given up, before the stack is.
    static constexpr int kMaxDepth = 1024;

    bool Stop() { return complete_.has_value() || ++steps_ > kBudget || depth_ > kMaxDepth; }
    void Complete() {
        if (!complete_) complete_ = out_;
    }
    void Incomplete() {
        if (!incomplete_) incomplete_ = out_;
    }
    // Goes on with c added to the matched text.
    void Take(char c, size_t p, const Cont& k) {
        out_.push_back(c);
        k(p);
        out_.pop_back();
    }

    void Alts(const PicAlts& alts, size_t p, bool fill, const Cont& k) {
        for (const PicSeq& seq : alts) {
            if (Stop()) return;
            Seq(seq, 0, p, fill, k);
        }
    }

    void Seq(const PicSeq& seq, size_t i, size_t p, bool fill, const Cont& k) {
        if (Stop()) return;
        if (i == seq.size()) {
            k(p);
            return;
        }
        auto next = [&](size_t p2) { Seq(seq, i + 1, p2, fill, k); };
        Node(seq[i], p, fill, Cont(next));
    }

    void Repeat(const PicNode& n, int left, size_t p, bool fill, const Cont& k) {
        if (Stop()) return;
        if (left == 0) {
            k(p);
            return;
        }
        auto next = [&](size_t p2) { Repeat(n, left - 1, p2, fill, k); };
        Node(n.child[0], p, fill, Cont(next));
    }

    void Star(const PicNode& n, size_t p, bool fill, const Cont& k) {
        if (Stop()) return;
        if (p == in_.size()) {
            // Nothing left to take: the repetition ends here.
            k(p);
            return;
        }
        // Take as many as there are, each taking at least one character.
        auto next = [&](size_t p2) {
            if (p2 > p) Star(n, p2, fill, k);
        };
        Node(n.child[0], p, false, Cont(next));
        k(p);
    }

    void Node(const PicNode& n, size_t p, bool fill, const Cont& k) {
        if (Stop()) return;
        ++depth_;
        NodeAt(n, p, fill, k);
        --depth_;
    }

    void NodeAt(const PicNode& n, size_t p, bool fill, const Cont& k) {
        bool atEnd = p == in_.size();
        switch (n.kind) {
            case PicNode::Class: {
                if (atEnd) {
                    Incomplete();
                    return;
                }
                char c = in_[p];
                bool digit = c >= '0' && c <= '9';
                switch (n.ch) {
                    case '#':
                        if (digit) Take(c, p + 1, k);
                        break;
                    case '?':
                        if (IsLetter(c)) Take(c, p + 1, k);
                        break;
                    case '&':
                        if (IsLetter(c)) Take(Upper(c), p + 1, k);
                        break;
                    case '@': Take(c, p + 1, k); break;
                    case '!': Take(Upper(c), p + 1, k); break;
                    default: break;
                }
                return;
            }
            case PicNode::Literal: {
                if (!atEnd && (in_[p] == n.ch || (IsLetter(n.ch) && Upper(in_[p]) == Upper(n.ch)))) {
                    Take(n.ch, p + 1, k);
                } else if (fill) {
                    // Filled in: at the end of the text, or in front of a
                    // character that the next part takes.
                    Take(n.ch, p, k);
                } else if (atEnd) {
                    Incomplete();
                }
                return;
            }
            case PicNode::Group: Alts(n.alts, p, fill, k); return;
            case PicNode::Optional:
                if (atEnd) {
                    k(p);
                    return;
                }
                Alts(n.alts, p, false, k);
                k(p);
                return;
            case PicNode::Repeat:
                if (n.count < 0)
                    Star(n, p, fill, k);
                else
                    Repeat(n, n.count, p, fill, k);
                return;
        }
    }

    const std::string& in_;
    bool fill_;
    long steps_ = 0;
    int depth_ = 0;
    std::string out_;  // the text matched on the way being tried
    std::optional<std::string> complete_;
    std::optional<std::string> incomplete_;
};

}  // namespace

TPXPictureValidator::TPXPictureValidator(const std::string& aPic, bool autoFill) : Pic(aPic) {
    if (autoFill) Options |= voFill;
    if (!SyntaxCheck(Pic)) Status = vsSyntax;
}

bool TPXPictureValidator::SyntaxCheck(const std::string& aPic) { return PicParser(aPic).Parse().has_value(); }

void TPXPictureValidator::Error() { MessageBox("Input does not conform to picture:\r " + Pic, mfError | mfOKButton); }

TPicResult TPXPictureValidator::Picture(std::string& input, bool autoFill) {
    std::optional<PicAlts> pic = PicParser(Pic).Parse();
    if (!pic) return TPicResult::prSyntax;
    if (input.empty()) return TPicResult::prEmpty;
    if (Pic.empty()) return TPicResult::prComplete;
    return PicMatcher(input, autoFill).Run(*pic, input);
}

bool TPXPictureValidator::IsValidInput(std::string& text, bool suppressFill) {
    if (Pic.empty()) return true;
    return Picture(text, (Options & voFill) != 0 && !suppressFill) != TPicResult::prError;
}

bool TPXPictureValidator::IsValid(const std::string& text) {
    if (Pic.empty()) return true;
    std::string copy = text;
    TPicResult result = Picture(copy, false);
    return result == TPicResult::prComplete || result == TPicResult::prEmpty;
}

void TPXPictureValidator::Store(TStream& stream) const {
    TValidator::Store(stream);
    stream.WriteStr(Pic);
}

TStreamable* TPXPictureValidator::Load(TStream& stream) {
    auto validator = std::make_unique<TPXPictureValidator>("", false);
    if (!validator->LoadFields(stream)) return nullptr;
    validator->Pic = stream.ReadStr();
    if (stream.Status != stOk) return nullptr;
    validator->Status = SyntaxCheck(validator->Pic) ? vsOk : vsSyntax;
    return validator.release();
}
