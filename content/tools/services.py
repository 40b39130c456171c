"""The phone services' authored data: advertisement slots, the privacy check's hosts, the product's pages."""

# (name, type 1 banner / 2 interstitial / 3 rewarded, unit id, load at once, banner position, interval)
AD_DESCRIPTIONS = [
    ("Between screens", 2, "zintar2-interstitial", True, 1, 3),
    ("Continue and diamonds", 3, "zintar2-rewarded", True, 1, 1),
]
AD_SHOW_TIMEOUT = 3.0

# The region check asks the advertising provider whether the player is in the European Economic Area, then a
# geolocation service; only https hosts are ever asked.
REGION_CHECK_EEA_HOST = "https://adservice.google.com"
REGION_CHECK_GEOLOCATION_HOST = "https://get.geojs.io"
PRODUCT_WEBSITE = "https://zintar2.example.org"
CONTACT_ADDRESS = "feedback@zintar2.example.org"


def settings_fields():
    """The global settings' fields of the services."""
    return {
        "adDescriptions": [{"name": name, "adType": ad_type, "adUnit": unit, "loadAutomatically": automatic,
                            "bannerPosition": position, "interval": interval}
                           for name, ad_type, unit, automatic, position, interval in AD_DESCRIPTIONS],
        "adShowTimeout": AD_SHOW_TIMEOUT,
        "regionCheckEeaHost": REGION_CHECK_EEA_HOST,
        "regionCheckGeolocationHost": REGION_CHECK_GEOLOCATION_HOST,
        "productWebsite": PRODUCT_WEBSITE,
        "contactAddress": CONTACT_ADDRESS,
    }
