// News headlines and bodies: the texts of every news type and the filling of
// their tags. (Texts to come; until then items carry empty texts.)
#include "career/News.h"

void CNews::MakeHeadline(CNewsItem& item, int32_t) { item.ms_headline.clear(); }

void CNews::MakeBody(CNewsItem& item, int32_t bodyType, bool clearReplyText)
{
    if (bodyType == -300)
        return;
    item.ms_body = " ";
    if (clearReplyText)
        item.ms_replyText.clear();
}

std::string CNews::FillPlaceholders(CNewsItem&, const std::string& text) { return text; }

std::string ExpandNewsTemplate(const CNewsItem&, const std::string& word, int32_t&, int32_t&) { return word; }

std::string ExpandNewsText(const CNewsItem&, const std::string& text) { return text; }

void SetSeriesResultLookup(SeriesResultLookup) {}
