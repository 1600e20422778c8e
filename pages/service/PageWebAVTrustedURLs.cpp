#include "pages/service/PageWebAVTrustedURLs.h"

#include "pages/service/PageWebAVTrustedURLsEdit.h"

PageWebAVTrustedURLs::PageWebAVTrustedURLs(const TrustedUrlsData& data)
    : ListEditor(
          data.urls,
          {.listId = IDC_URL_LIST, .duplicateMessageKey = L"$this_item_already_exist$", .tick = &TrustedUrl::enabled},
          IDD_TRUSTED_URLS, L"wav", L"$trusred_urls$", L"web_av_trusted_urls"),
      enabled_(data.enableUserTrustedUrls)
{
    OnClicked({IDC_USE_TRUSTED_URLS}, [this] { updateControls(); });
}

void PageWebAVTrustedURLs::DoDataExchange(const CDataExchange& dx)
{
    DDX_Check(dx, IDC_USE_TRUSTED_URLS, enabled_);
}

void PageWebAVTrustedURLs::OnInitDialog()
{
    anchor({{AnchorTopWide, {IDC_USE_TRUSTED_URLS}}});
    initList({L"$url_header$"});
    fillList();
    updateControls();
}

std::optional<TrustedUrl> PageWebAVTrustedURLs::edit(const TrustedUrl* original)
{
    PageWebAVTrustedURLsEdit dialog(original ? *original : TrustedUrl(), window_);
    return runEditor(dialog, &PageWebAVTrustedURLsEdit::getTrustedUrl, original);
}

void PageWebAVTrustedURLs::updateControls()
{
    EnableControls({IDC_URL_LIST, IDC_ADD}, IsChecked(IDC_USE_TRUSTED_URLS));
    updateButtons();
}
