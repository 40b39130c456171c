// The filter parser, with the behaviours authored texts rely on: a weight persists until the next
// "(" or weight, text written right before "(" is dropped, marks anywhere in a word apply to it.
#include "brindell/Collections/Runtime/Tags/TagFilter/TagFilterParser.h"

#include "brindell/Collections/Runtime/Tags/TagFilter/FilterNumber.h"
#include "engine/core/Log.h"

#include <vector>

namespace Brindell::Collections::Tags
{
namespace
{
// Reads a filter text in one pass into a tree of operators and leaves, and can also check the same
// text for slips that the reading lets through. TryParse does the reading: it gathers pending
// text, marks and weight character by character, then hands them to CreateLeaf when a word ends,
// or gives the weight to a new group at "(". FindMistake builds no tree and rescans the text with
// a small stack of its own. TryParseWellFormed runs the two in that order, while Parse runs only
// TryParse and logs a failure.
constexpr float NO_WEIGHT = -1.0f;

std::string Quoted(std::string_view _text)
{
    // Long texts are cut in messages; the position still tells where the problem is.
    constexpr std::size_t SHOWN = 200;
    std::string quoted = "\"";
    if (_text.size() <= SHOWN)
        return quoted.append(_text).append("\"");
    return quoted.append(_text.substr(0, SHOWN)).append("...\"");
}
} // namespace

// Adds the leaf without touching the father's dontUseFilterWeights; a caller that passes no weight
// has to set that flag itself, as TryParse does.
void TagFilterParser::CreateLeaf(TagFilterOperator& _father, std::string_view _leafText, bool _isExcluded,
                                 float _weight, TagFilterLeafType _type)
{
    auto leaf = std::make_unique<TagFilterLeaf>(Tag(_leafText), _isExcluded, _type);
    leaf->depth = _father.depth + 1;
    _father.subFiltersLeaves.push_back({_weight, std::move(leaf)});
}

std::unique_ptr<TagFilter> TagFilterParser::TryParse(std::string_view _string, std::string& _error)
{
    auto root = std::make_unique<TagFilterOperator>(TagFilterOperatorType::And);
    root->depth = 0;
    // An empty text is no error: it gives an And without children, not null.
    if (_string.empty())
        return root;

    // The innermost open group is at the back. The raw pointers stay valid while the tree grows,
    // because a reallocating vector moves the unique_ptr that owns a group and not the group
    // itself.
    std::vector<TagFilterOperator*> stack{root.get()};
    std::string leafText;
    bool excluded = false;
    TagFilterLeafType type = TagFilterLeafType::Tag;
    float weight = NO_WEIGHT;
    std::size_t position = 0;

    // Captures position by reference, so the message names the character being read, counted from
    // 1.
    auto fail = [&](const std::string& _what)
    {
        _error = _what;
        _error.append(" at character ")
            .append(std::to_string(position + 1))
            .append(" of ")
            .append(Quoted(_string));
        return nullptr;
    };
    auto endLeaf = [&](TagFilterOperator& _top)
    {
        CreateLeaf(_top, leafText, excluded, weight, type);
        // One child without a weight is enough to set the flag for the whole group.
        if (weight == NO_WEIGHT)
            _top.dontUseFilterWeights = true;
        // Text and marks start afresh for the next word, but the weight is kept: in "[3]a b" both
        // leaves get 3.
        leafText.clear();
        excluded = false;
        type = TagFilterLeafType::Tag;
    };
    // A ")" may pop even the root: "a)" still parses, while "a) b" fails because b has no group to
    // go to.
    const std::string closedTooOften = "a \")\" closed every group";

    for (position = 0; position < _string.size(); ++position)
    {
        const char c = _string[position];

        // Step 1: marks that change what is pending.
        if (c == '!')
            excluded = true;
        else if (c == '#')
            type = TagFilterLeafType::DefinitionId;
        else if (c == '@')
            type = TagFilterLeafType::FilterId;
        else if (c == '(')
        {
            if (stack.empty())
                return fail(closedTooOften + ", then \"(\" opened one");
            TagFilterOperator& top = *stack.back();
            // The root has depth 0, so 200 nested groups pass and the 201st is refused.
            if (top.depth + 1 > MAX_GROUP_DEPTH)
                return fail("groups nested deeper than " + std::to_string(MAX_GROUP_DEPTH));
            auto group = std::make_unique<TagFilterOperator>(TagFilterOperatorType::And);
            group->depth = top.depth + 1;
            TagFilterOperator* opened = group.get();
            top.subFiltersGroups.push_back({weight, std::move(group)});
            if (weight == NO_WEIGHT)
                top.dontUseFilterWeights = true;
            stack.push_back(opened);
            // Pending text and marks must not leak into the group's first word. The weight belongs
            // to the group itself, so its children start without one.
            leafText.clear();
            excluded = false;
            type = TagFilterLeafType::Tag;
            weight = NO_WEIGHT;
        }
        else if (c == '[')
        {
            // Without a "]" the rest of the text is taken as the number, and moving position to
            // the end then finishes the loop.
            const std::size_t close = _string.find(']', position + 1);
            const std::size_t end = close == std::string_view::npos ? _string.size() : close;
            const std::string_view number = _string.substr(position + 1, end - position - 1);
            float value = 0.0f;
            if (!TryReadFilterNumber(number, value))
                return fail("the weight \"[" + std::string(number) + "]\" is not a number");
            weight = value;
            position = end; // the "]" is consumed; a weight never ends a leaf
            continue;
        }

        // Step 2: a blank or ")" ends a pending leaf.
        if (!leafText.empty() && (c == ' ' || c == ')'))
        {
            if (stack.empty())
                return fail(closedTooOften + ", then a word followed");
            endLeaf(*stack.back());
        }

        // Step 3: what the character itself does.
        switch (c)
        {
        case ' ':
        case '!':
        case '#':
        case '(':
        case '@':
            break;
        case '&':
        case '|':
            if (stack.empty())
                return fail(closedTooOften + ", then an operator followed");
            // Each operator character overwrites the one before, so "a && b || c" becomes a single
            // Or over three leaves.
            stack.back()->filterOperator = c == '&' ? TagFilterOperatorType::And : TagFilterOperatorType::Or;
            break;
        case ')':
            if (stack.empty())
                return fail("unbalanced \")\"");
            stack.pop_back();
            break;
        default:
            leafText += c;
            break;
        }
    }

    if (!leafText.empty())
    {
        if (stack.empty())
        {
            // The loop has run past the end, so position is set back to the last character for the
            // message.
            position = _string.size() - 1;
            return fail(closedTooOften + ", then a word followed");
        }
        endLeaf(*stack.back());
    }
    return TagFilter::ExtractSimplified(std::move(root));
}

std::string TagFilterParser::FindMistake(std::string_view _string)
{
    struct Group
    {
        bool hasOperand = false;
        bool operatorPending = false;
    };
    // The first entry stands for the root, so a size of 1 means that no group is open.
    std::vector<Group> groups(1);
    const auto at = [&](const std::string& _what, std::size_t _position)
    { return _what + " at character " + std::to_string(_position + 1) + " of " + Quoted(_string); };
    const std::string nothingAfter = "an operator with nothing after it";
    for (std::size_t position = 0; position < _string.size(); ++position)
    {
        const char c = _string[position];
        switch (c)
        {
        case ' ':
        case '!':
        case '#':
        case '@':
            break;
        case '&':
        case '|':
            if (!groups.back().hasOperand)
                return at("an operator with nothing before it", position);
            groups.back().operatorPending = true;
            break;
        case '(':
            // A group counts as an operand of the one around it as soon as it opens, even if it
            // stays empty.
            groups.back().hasOperand = true;
            groups.back().operatorPending = false;
            groups.emplace_back();
            break;
        case ')':
            if (groups.back().operatorPending)
                return at(nothingAfter, position);
            if (groups.size() == 1)
                return at("a \")\" with no group open", position);
            groups.pop_back();
            break;
        case '[':
        {
            // The bracket is skipped whole and is no operand, so "a && [3]" still ends with an
            // operator pending. A number that cannot be read is not reported here; TryParse
            // refuses it.
            const std::size_t close = _string.find(']', position + 1);
            const std::size_t end = close == std::string_view::npos ? _string.size() : close;
            float value = 0.0f;
            if (TryReadFilterNumber(_string.substr(position + 1, end - position - 1), value) && value < 0.0f)
                return at("a negative weight", position);
            position = end;
            break;
        }
        default:
            groups.back().hasOperand = true;
            groups.back().operatorPending = false;
            break;
        }
    }
    if (groups.back().operatorPending)
        return at(nothingAfter, _string.size() - 1);
    if (groups.size() > 1)
        return at("a \"(\" never closed", _string.size() - 1);
    return {};
}

// Parsing goes first, so its reason is the one given when a text fails both ways. A tree that was
// built is discarded if the scan then finds a mistake.
std::unique_ptr<TagFilter> TagFilterParser::TryParseWellFormed(std::string_view _string, std::string& _error)
{
    std::unique_ptr<TagFilter> filter = TryParse(_string, _error);
    if (filter == nullptr)
        return nullptr;
    if (std::string mistake = FindMistake(_string); !mistake.empty())
    {
        _error = std::move(mistake);
        return nullptr;
    }
    return filter;
}

// Logging does not replace the null result, so callers still have to test for it.
std::unique_ptr<TagFilter> TagFilterParser::Parse(std::string_view _string)
{
    std::string error;
    std::unique_ptr<TagFilter> filter = TryParse(_string, error);
    if (!filter)
        Engine::Log::Error("TagFilterParser.Parse: " + error);
    return filter;
}

} // namespace Brindell::Collections::Tags
