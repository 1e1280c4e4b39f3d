#pragma once

#include <string>

#include "views/validator.h"

// What a text makes of a picture.
enum class TPicResult {
    prComplete,    // the text fills the picture
    prIncomplete,  // the text is the beginning of one that fills it
    prEmpty,       // there is no text
    prError,       // the text cannot fill the picture
    prSyntax,      // the picture itself is faulty
};

// Accepts texts of the form a picture describes (stream type 80). A picture
// is made of
//   #  a digit            ?  a letter            &  a letter, made a capital
//   @  any character      !  any character, made a capital
//   ;c the character c itself      *n x  n times x      * x  x any number of times
//   [ ]  an optional part          { }  a group          a,b  a or b
// and any other character stands for itself (a letter in either case).
// An empty picture accepts every text.
// With voFill (AutoFill), characters that stand for themselves are filled in
// while the text is typed. A faulty picture sets Status to vsSyntax. On a
// stream: the validator's Options, then the picture as a string.
class TPXPictureValidator : public TValidator {
public:
    TPXPictureValidator(const std::string& aPic, bool autoFill);

    std::string Pic;

    // "Input does not conform to picture:" and the picture.
    void Error() override;
    bool IsValidInput(std::string& text, bool suppressFill) override;
    bool IsValid(const std::string& text) override;
    // Matches input against the picture. When it is complete or incomplete,
    // input becomes the matched text: capitals made and, when autoFill is
    // true, the characters that stand for themselves filled in.
    virtual TPicResult Picture(std::string& input, bool autoFill);

    void Store(TStream& stream) const override;
    const TStreamRec& StreamRec() const override { return Registration; }
    // Reads a TPXPictureValidator written by Store; nullptr when it is damaged.
    static TStreamable* Load(TStream& stream);

    static const TStreamRec Registration;

    // Whether aPic is a well-formed picture.
    static bool SyntaxCheck(const std::string& aPic);
};
