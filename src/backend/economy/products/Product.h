/*
 * Holds the catalogue's data as the back-end describes it: products with their costs, grants and
 * texts, and the categories that they refer to. The types have no logic beyond their key mappings;
 * ProductExtensions reads prices and contents from them, and ProductManager filters and sells
 * them.
 */
#pragma once

#include "serverobjects/ServerObjectDocument.h"

namespace pw {

/// Something that the shop sells for a currency. Most of its fields are only carried for shop screens.
struct Product : ServerObjectDocument {
    static constexpr const char* OBJECT_TYPE = "product";

    struct Cost : ServerObjectBase {
        void AddMappings(KeyMap& keys) const override;

        int value = 0;
        std::string relatedObjectType;
        std::string relatedCode; // of the currency
        std::string id;
    };

    /// What a purchase grants.
    struct SideEffect : ServerObjectBase {
        void AddMappings(KeyMap& keys) const override;

        int quantity = 0;
        std::string relatedObjectType;
        std::string relatedCode; // of the item
        std::string relatedObjectID;
    };

    struct ExtraData : ServerObjectBase {
        void AddMappings(KeyMap& keys) const override;

        std::string costUrl;
        bool costFacebookShare = false;
        bool costFacebookInvite = false;
        bool costFacebookLike = false;
        bool costTwitterFollow = false;
        int costChallengeCount = 0;
        int costPointCount = 0;
        int costStarCount = 0;
        int rewardVideoRequirement = 0;
        int levelUnlockRequirement = 0;
    };

    struct Descriptions : ServerObjectBase {
        void AddMappings(KeyMap& keys) const override;

        std::string description1;
        std::string description2;
        std::string description3;
        std::string description4;
        std::string bannerText1;
        std::string bannerText2;
        std::string rosetteText1;
        std::string rosetteText2;
    };

    void AddMappings(KeyMap& keys) const override;

    std::string clientID;
    bool consumable = false;
    // An inactive product is left out of the shop lists unless the caller asks for those too, but
    // lookups by code or client id still find it.
    bool active = false;
    std::string code;
    std::string name;
    std::string imageUrl;
    /// Only for analytics: the currency that is charged is the first cost's.
    std::string currencyCode;
    std::string priceCountry;
    std::string description;
    std::string description2;
    std::string description3;
    std::string category; // an object id
    std::string subcategory;
    std::string productType;
    int order = 0;
    // May be empty. ProductExtensions reads the first entry alone, so the order matters.
    std::vector<std::shared_ptr<Cost>> costs;
    // Entries may share a code, in which case their quantities are added up: 100 and 50 of one
    // currency grant 150. Null entries are skipped.
    std::vector<std::shared_ptr<SideEffect>> sideEffects;
    std::shared_ptr<ExtraData> extraData;
    std::shared_ptr<Descriptions> descriptions;
    // When false, the product stays out of the shop lists even if inactive ones are included.
    bool showInShop = false;
};

// Products point to it by its object id, whereas callers of the shop list name it by its code.
struct ProductCategory : ServerObjectDocument {
    static constexpr const char* OBJECT_TYPE = "product_category";

    void AddMappings(KeyMap& keys) const override;

    std::string name;
    std::string code;
};

} // namespace pw
