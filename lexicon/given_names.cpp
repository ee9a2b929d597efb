#include "lexicon/given_names.h"

#include <initializer_list>

#include "core/word_list.h"

namespace kelvor {

namespace {

std::u16string Join(std::initializer_list<const char16_t*> chunks) {
  std::u16string list;
  for (const char16_t* chunk : chunks) list += chunk;
  return list;
}

#include "lexicon/given_name_table.inc"

}  // namespace

bool IsGivenNameAlsoWord(std::u16string_view lower, bool english) {
  static const WordList english_words{std::u16string(kEnglishGivenNameWordTable)};
  static const WordList finnish_words{std::u16string(kFinnishGivenNameWordTable)};
  return InWordList(english ? english_words : finnish_words, lower);
}

bool IsCommonGivenName(std::u16string_view lower, bool english) {
  static const WordList names{std::u16string(kGivenNameTable)};
  return InWordList(names, lower) && !IsGivenNameAlsoWord(lower, english);
}

bool IsNoGivenNameHere(std::u16string_view lower) {
  static const WordList words{std::u16string(kNotGivenNameTable)};
  return InWordList(words, lower);
}

bool IsListedEnglishGivenName(std::u16string_view lower) {
  static const WordList names{std::u16string(kEnglishGivenNameTable)};
  return InWordList(names, lower);
}

bool IsListedFinnishGivenName(std::u16string_view lower) {
  static const WordList names{std::u16string(kFinnishGivenNameTable)};
  return InWordList(names, lower);
}

bool IsListedEnglishSurname(std::u16string_view lower) {
  static const WordList names{std::u16string(kEnglishSurnameTable)};
  return InWordList(names, lower);
}

bool IsListedFinnishSurname(std::u16string_view lower) {
  static const WordList names{std::u16string(kFinnishSurnameTable)};
  return InWordList(names, lower);
}

std::u16string MaleFirstNameList() {
  return Join({
      // Finnish given names.
      u" Aapo Aarne Aaro Aarre Aatos Aatu Ahti Aimo Aki Akseli Aku Alarik Aleksanteri Aleksi "
      u"Alpo Alvar Ambrosius Anselmi Antero Antti Anton Ari Armas Arto Arttu Arvi Arvo Asko "
      u"Atso Aukusti Aulis Auvo Benjamin Daniel Eelis Eemeli Eemil Eero Eetu Eevert Eino "
      u"Einari Elias Eljas Elmeri Elmo Emil Erkki Ernesti Esa Esko Ilari Ilkka Ilmari Ilpo "
      u"Immo Into Isto Jaakko Jalmari Jani Janne Jari Jarkko Jarmo Jarno Joel Johannes Jokke "
      u"Joni Jonne Jooseppi Jorma Jouko Jouni Juha Juhana Juhani Juho Jukka Julius Jussi Juuso "
      u"Jyri Jyrki Kaarlo Kai Kaino Kalervo Kalevi Kalle Kari Karri Kasper Kauko Kaarle Keijo "
      u"Kimmo Kristian Kullervo Kusti Kyösti Lasse Lassi Launo Lauri Leevi Leo Lenni Leo Luukas "
      u"Mainio Markku Marko Martti Matias Matti Mauno Mauri Miika Mika Mikael Mikko Miro Mooses "
      u"Niilo Niklas Niko Nestori Olavi Oliver Olli Onni Oskari Osmo Ossi Otto Paavo Pasi "
      u"Patrik Pauli Paavali Pekka Pekko Pentti Pertti Petri Petteri Pietari Pirkka Raimo Rainer "
      u"Rasmus Rauli Rauno Reijo Reino Riku Risto Roope Sakari Sakke Sami Sampo Samuli Santeri "
      u"Santtu Sauli Seppo Simo Sisu Sulevi Sulo Taisto Taneli Tapani Tapio Tarmo Tatu Taavetti "
      u"Taavi Teemu Teijo Tenho Terho Teuvo Timo Toivo Tomi Tommi Toni Topi Topias Tuomas Tuomo "
      u"Tuukka Turo Urho Uljas Uolevi Uuno Valde Valto Valtteri Veikko Veli Verneri Vesa Vilho "
      u"Viljami Viljo Ville Voitto Väinö Yrjö Aarni Ensio Heikki Hemmo Henri Henrik Herkko "
      u"Hannu Hannes Harri Heino Heimo Helge Hugo Hermanni Jere Joonas Joona Juuso Kaapo Kalle "
      u"Lauri Mathias Mertsi Mikko Nuutti Oiva Olli Pasi Pekka Raino Rami Sampsa Severi Tauno "
      u"Toivo Valto Veeti Vertti Vilppu Väinämöinen Lemminkäinen ",
      // Given names from other countries.
      u" Aaron Abraham Adam Adolf Adrian Ahmed Alain Albert Alberto Alexander Alexei Alfred Ali "
      u"Amir Anatoli Anders Andrei Andreas Angelo Antonio Arnold Arthur Axel Bernhard Bjorn Boris "
      u"Bruno Carl Carlos Christian Christoph Claude Dieter Dmitri Emmanuel Enrico Erik Ernst "
      u"Fabian Felipe Felix Ferdinand Fernando Francesco Francois Franz Friedrich Fredrik Gerhard "
      u"Giovanni Giuseppe Gustav Hans Hassan Heinrich Helmut Hendrik Hussein Igor Ivan Jacques "
      u"Jan Jean Jens Joachim Johan Jorge Josef Juan Jurgen Karl Klaus Knut Kurt Lars Leif "
      u"Leonid Lorenzo Luigi Luis Magnus Manuel Marco Mario Mats Mehmet Mikhail Mohammed "
      u"Muhammad Nikolai Nils Olaf Olof Omar Oscar Pablo Pavel Pedro Per Pierre Rafael Ragnar "
      u"Rolf Salvatore Sergei Stefan Sven Thomas Tor Ulf Ulrich Vladimir Wilhelm Wolfgang Yusuf "
      u"Yuri Zoltan Ahmad Alexis Alois Andre Antoine Arjen Bashar Benedikt Carlo Dimitri Emilio "
      u"Fidel Giorgio Gunnar Hamid Henning Horst Ingvar Jaroslav Jiri Kofi Lech Leopold Ludwig "
      u"Marcel Matteo Mikhail Nelson Nicolas Oleg Otto Pieter Recep Roberto Sebastian Silvio "
      u"Tomas Vaclav Viktor Vittorio Walter Xavier ",
      // Given names shared with English, and surnames of well-known men.
      u" Albert Andrew Anthony Arnold Barack Ben Bill Bob Boris Brian Bruce Charles Chris "
      u"Christopher Colin Dan Daniel David Dennis Donald Douglas Edward Elvis Eric Frank Fred "
      u"George Gerald Gordon Harold Harry Henry Howard Jack Jacob James Jeremy Jim Jimmy Joe John "
      u"Jonathan Joseph Kenneth Kevin Larry Lawrence Leonard Martin Matthew Michael Mike Nicholas "
      u"Oliver Patrick Paul Peter Philip Ralph Richard Robert Roger Ronald Samuel Simon Stephen "
      u"Steven Ted Thomas Tim Timothy Tom Tony Vincent Walter William Winston Bush Obama Clinton "
      u"Trump Biden Putin Kekkonen Paasikivi Mannerheim Ahtisaari Niinistö Koivisto Stubb "
      u"Sibelius Churchill Napoleon Lincoln Kennedy Gorbachev Yeltsin Stalin Lenin Gandhi Mandela "
      u"Einstein Newton Darwin Shakespeare Mozart Beethoven Picasso Nurmi Räikkönen Häkkinen "
      u"Torvalds Lipponen Vanhanen Katainen Sipilä Rinne Orpo ",
      // Nouns for men.
      u" man boy father grandfather uncle ",
  });
}

std::u16string FemaleFirstNameList() {
  return Join({
      // Finnish given names.
      u" Aila Aili Aino Airi Alina Aliisa Amanda Anja Anita Anna Anne Anneli Anni Anniina Annikki "
      u"Anu Armi Arja Aune Auli Aulikki Aura Eevi Eeva Eija Eila Eine Eliisa Elina Elisa Ella "
      u"Ellen Elli Elma Elsa Emilia Emma Enni Essi Eveliina Hanna Hannele Heidi Heini Helena "
      u"Heli Helka Helmi Hely Henna Hilda Hilja Hilkka Hille Iida Iina Iiris Ilona Inari Inka "
      u"Inkeri Irja Irma Irmeli Isa Janette Jaana Jenna Jenni Johanna Jonna Josefiina Julia "
      u"Kaarina Kaija Kaisa Kaisu Kati Katja Katri Katriina Kerttu Kirsi Kirsti Kristiina "
      u"Kukka Kyllikki Laila Laura Leena Leila Liisa Lilja Linnea Lotta Lumi Maaret Maija "
      u"Maiju Maila Maire Marja Marjaana Marjatta Marjo Marjut Marketta Marita Marjukka Martta "
      u"Meri Merja Mervi Miia Milla Minna Mirja Mirjami Mirva Nelli Niina Noora Oili Oona "
      u"Outi Paula Päivi Päivikki Pauliina Pia Pihla Piia Pilvi Pirjo Pirkko Raija Raili Riikka "
      u"Riitta Ritva Ronja Ruut Saana Saara Sade Salla Salme Sanna Sari Satu Seija Selma Senja "
      u"Siiri Silja Sini Sinikka Sirkka Sirpa Soile Sointu Sofia Suvi Taina Taru Tellervo Terhi "
      u"Tiina Tilda Tuija Tuula Tuulikki Tyyne Ulla Unelma Vappu Veera Vellamo Venla Viivi "
      u"Vilhelmiina Vilja Virpi Vuokko Wilma Ainikki Alli Eeva Hilppa Iris Jenna Katariina "
      u"Lahja Lempi Lyydia Maria Marianne Mimmi Nea Orvokki Ritva Saimi Sylvi Tarja Tuovi "
      u"Viola ",
      // Given names from other countries.
      u" Agnes Agneta Alexandra Alicia Alma Anastasia Andrea Angela Angelika Anke Annika Antonia "
      u"Astrid Beatrix Birgitta Brigitte Camilla Carla Carmen Caroline Cecilia Charlotte "
      u"Christina Christine Claudia Dagmar Daniela Dolores Elena Elisabeth Eva Fatima Francesca "
      u"Gabriele Gerda Gertrud Giulia Greta Gudrun Hedwig Heidrun Helga Hildegard Ida Ilse "
      u"Inga Inge Ingrid Irina Isabel Isabella Jelena Juliana Karin Katarina Katharina Kerstin "
      u"Kristin Larissa Lena Leonora Liselotte Lucia Ludmila Magdalena Maj Margareta Margit "
      u"Marie Marina Marit Marta Mathilde Mette Monika Natalia Natascha Olga Paola Petra "
      u"Renate Ria Rosa Sabine Silvia Simone Sonja Svetlana Tatjana Teresa Ulrike Ursula "
      u"Valentina Vera Veronika Yasmin Yelena Zofia Ayesha Benazir Golda Indira Mari Nadia "
      u"Nina Nora Ola Raisa Sigrid Tove Ylva ",
      // Given names shared with English.
      u" Alice Amy Ann Anne Barbara Betty Carol Catherine Diana Diane Dorothy Elizabeth Ellen "
      u"Emily Emma Grace Hannah Helen Hillary Jane Jennifer Jessica Joan Judy Julie Karen Kate "
      u"Kathy Laura Linda Lisa Margaret Mary Melania Michelle Nancy Rachel Rebecca Ruth Sally "
      u"Sandra Sarah Sharon Susan Victoria Virginia Wendy ",
      // Surnames of well-known women.
      u" Halonen Marin Thatcher Merkel Curie Nightingale Teresa Monroe Madonna Lindgren Jansson "
      u"Järnefelt Kiviniemi Purra Andersson Sanna Tarja ",
      // More Finnish and other given names.
      u" Aava Aija Aina Alisa Anelma Asta Eerika Elsi Elviira Emmi Enna Erja Fanni Hanne "
      u"Hellevi Helvi Henriikka Hertta Ilta Impi Jasmin Jatta Jemina Jutta Kaisla Kanerva "
      u"Karoliina Kielo Kiira Kirsikka Kreeta Krista Lea Leea Lemmikki Liina Linda Liisi "
      u"Lyyli Maarit Mai Maikki Maini Malla Malviina Mari Mariia Marika Matleena Meeri Merita "
      u"Miina Milja Minea Minja Mira Mirella Mirkka Netta Peppi Pinja Pirita Raakel Rauha "
      u"Reeta Riia Roosa Ruusu Saija Saila Salli Sanelma Seela Senni Siina Siviä Sohvi Suoma "
      u"Susanna Taimi Tanja Tea Tekla Terttu Tiia Toini Tuire Tuuli Tyyni Ulpu Unna Urpu "
      u"Valma Vanamo Varpu Vieno Viena Vilma Virva Adela Agata Alejandra Alessandra Amalia "
      u"Ana Annette Antje Beate Birgit Carina Catarina Chiara Daria Doris Edda Elfriede Elin "
      u"Elke Emilie Erika Ewa Federica Frida Gisela Heike Hilde Ines Ingeborg Irene Jana Jitka "
      u"Jolanta Kaja Karolina Katrin Klara Kristina Lotte Lucie Magda Malin Margarethe Maren "
      u"Mariana Martina Milena Miriam Nadja Natalja Oksana Pernilla Rebekka Regina Rita "
      u"Sanne Sara Sofie Solveig Susanne Svenja Tereza Vanessa Viktoria Wiebke Yulia Zuzana ",
      // Nouns for women.
      u" woman girl mother grandmother aunt queen ",
  });
}

std::u16string EnglishMaleFirstNameList() {
  return Join({
      u" Aaron Abraham Adam Adrian Alan Albert Alec Alex Alexander Alfie Alfred Alistair Allan "
      u"Allen Alvin Andrew Andy Angus Anthony Archie Arnold Arthur Austin Barry Basil Ben "
      u"Benjamin Bernard Bert Bill Billy Bob Bobby Brad Bradley Brandon Brendan Brett Brian "
      u"Bruce Bryan Calvin Carl Carlton Cecil Charles Charlie Chester Chris Christopher Clarence ",
      u"Clark Claude Clifford Clint Clive Colin Connor Craig Curtis Cyril Dale Damian Dan Daniel "
      u"Danny Darren Dave David Dean Dennis Derek Desmond Dominic Don Donald Douglas Duncan "
      u"Dustin Dwight Dylan Earl Ed Eddie Edgar Edmund Edward Edwin Elliot Ellis Elmer Elvis "
      u"Eric Ernest Eugene Evan Felix Floyd Francis Frank Franklin Fred Frederick Gary Gavin ",
      u"Gene Geoffrey George Gerald Gilbert Glen Glenn Gordon Graham Grant Greg Gregory Guy "
      u"Harold Harrison Harry Harvey Hector Henry Herbert Howard Hubert Hugh Hugo Ian Isaac "
      u"Jack Jacob Jake James Jamie Jason Jeff Jeffrey Jeremy Jerome Jerry Jesse Jim Jimmy Joe "
      u"Joel John Johnny Jonathan Jordan Joseph Josh Joshua Julian Justin Keith Ken Kenneth ",
      u"Kevin Kyle Lance Larry Lawrence Lee Leo Leonard Leslie Lewis Liam Lionel Lloyd Logan "
      u"Louis Luke Malcolm Marcus Mark Martin Marvin Matt Matthew Maurice Max Melvin Michael "
      u"Mike Miles Mitchell Morris Nathan Neil Nicholas Nick Nigel Noah Noel Norman Oliver "
      u"Oscar Oswald Owen Patrick Paul Percy Perry Pete Peter Phil Philip Ralph Randall Randy ",
      u"Ray Raymond Reginald Rex Richard Rick Ricky Robert Robin Rodney Roger Roland Ronald Ross "
      u"Roy Rupert Russell Ryan Sam Samuel Scott Sean Seth Sidney Simon Spencer Stanley Stephen "
      u"Steve Steven Stewart Stuart Terence Terry Theodore Thomas Timothy Toby Todd Tom Tommy "
      u"Tony Travis Trevor Troy Tyler Victor Vincent Wallace Walter Warren Wayne Wesley Wilfred "
      u"William Willie Winston Zachary ",
  });
}

std::u16string EnglishFemaleFirstNameList() {
  return Join({
      u" Abbie Abigail Ada Adele Adeline Adrienne Agatha Agnes Aileen Aimee Alana Alberta "
      u"Alexandra Alexis Alice Alicia Alison Allison Alma Alyssa Amanda Amber Amelia Amy "
      u"Anastasia Andrea Angela Angelina Angie Anita Ann Anna Annabel Annabelle Anne Annette "
      u"Annie Antoinette Antonia April Arabella Ariana Arlene Audrey Ava Barbara Beatrice "
      u"Becky Belinda Bella Bernadette Bernice Bertha Beryl Bess Beth Bethany Betsy Betty "
      u"Beverly Bianca Blanche Bonnie Brenda Bridget Brittany Brooke Caitlin Camilla Candace ",
      u"Cara Carla Carmen Carol Carole Caroline Carolyn Carrie Cassandra Catherine Cathy Cecilia "
      u"Celia Charity Charlene Charlotte Chelsea Cheryl Chloe Christina Christine Cindy Claire "
      u"Clara Clarissa Claudia Colleen Connie Constance Cora Courtney Crystal Cynthia Daisy "
      u"Dana Danielle Daphne Darlene Dawn Debbie Deborah Debra Deirdre Delia Denise Diana "
      u"Diane Dianne Dolly Dolores Donna Dora Doreen Doris Dorothy Edith Edna Eileen Elaine ",
      u"Eleanor Elena Elise Eliza Elizabeth Ella Ellen Ellie Eloise Elsie Emily Emma Erica Erin "
      u"Esther Ethel Eunice Eva Evelyn Faith Felicity Fiona Flora Florence Frances Freda "
      u"Gabrielle Gail Gemma Georgia Geraldine Gertrude Gillian Gina Ginger Gladys Glenda "
      u"Gloria Grace Gwen Gwendolyn Hannah Harriet Hazel Heather Heidi Helen Helena Henrietta "
      u"Hilary Hillary Holly Hope Ida Imogen Irene Iris Isabel Isabella Isabelle Ivy Jackie ",
      u"Jacqueline Jade Jan Jane Janet Janice Jasmine Jean Jeanette Jeanne Jennifer Jenny "
      u"Jessica Jessie Jill Jo Joan Joanna Joanne Jocelyn Josephine Joy Joyce Judith Judy "
      u"Julia Julie Juliet June Justine Karen Kate Katherine Kathleen Kathryn Kathy Katie "
      u"Kay Kayla Kelly Kerry Kim Kimberly Kirsten Kitty Kristen Lara Laura Lauren Laurie "
      u"Leah Leanne Leigh Lena Leona Lesley Leslie Lila Lilian Lillian Lily Linda Lindsay ",
      u"Lisa Liz Lizzie Lois Lola Loretta Lori Lorna Lorraine Louisa Louise Lucia Lucille Lucy "
      u"Lydia Lynn Mabel Madeleine Madeline Madison Maggie Mandy Marcia Margaret Margery Margie "
      u"Margot Maria Marian Marianne Marie Marilyn Marion Marjorie Marlene Martha Mary Matilda "
      u"Maureen Maxine May Megan Melanie Melinda Melissa Mercedes Meredith Mia Michelle "
      u"Mildred Millie Miranda Miriam Molly Monica Muriel Myra Nadine Nancy Naomi Natalie ",
      u"Natasha Nellie Nicola Nicole Nina Nora Norma Olive Olivia Pamela Patricia Patsy Paula "
      u"Pauline Pearl Peggy Penelope Penny Phoebe Phyllis Polly Priscilla Prudence Rachel "
      u"Rebecca Regina Renee Rita Roberta Robin Rosa Rosalind Rose Rosemary Rosie Ruby Ruth "
      u"Sabrina Sadie Sally Samantha Sandra Sara Sarah Scarlett Selina Shannon Sharon Sheila "
      u"Shelley Shirley Sienna Silvia Sonia Sophia Sophie Stacy Stella Stephanie Sue Susan ",
      u"Susanna Susie Suzanne Sylvia Tabitha Tamara Tammy Tanya Teresa Terri Tess Tessa Thelma "
      u"Theresa Tiffany Tina Toni Tracey Tracy Trudy Ursula Valerie Vanessa Vera Veronica "
      u"Vicky Victoria Viola Violet Virginia Vivian Vivien Wanda Wendy Whitney Wilma Winifred "
      u"Yolanda Yvonne Zoe Zara Abby Adela Alexa Alexia Alina Allie Alyson Amelie Anya Ariel "
      u"Astrid Aurora Autumn Bea Bettina Bree Briana Brianna Bridie Brigid Callie Cameron ",
      u"Camille Candice Carina Carly Caron Cassie Catriona Celeste Celine Cerys Chantal Chrissie "
      u"Christa Christie Ciara Clare Clementine Cleo Corinne Cressida Dacey Dara Davina Deanna "
      u"Dee Della Destiny Dina Dinah Dorcas Dot Eden Edwina Effie Elinor Elisa Ellis Elsa "
      u"Elspeth Emmeline Estelle Etta Eve Evie Fay Fern Fleur Flossie Fran Francesca Frankie "
      u"Freya Georgina Geri Gertie Ginny Giselle Greta Hattie Hayley Hermione Hester Hilda ",
      u"Honor Ingrid Isla Isobel Jacinta Janie Jayne Jemima Jodie Johanna Josie Juno Kara "
      u"Kathryn Keira Kelsey Kendra Kirsty Lacey Lana Lettie Libby Lila Linnea Livia Lottie "
      u"Lulu Mae Maisie Marcy Mariah Marina Maude Mavis Maxine Melody Mina Minnie Moira Nell "
      u"Nessa Noelle Nola Octavia Odette Ophelia Paige Pansy Petra Philippa Piper Poppy "
      u"Queenie Ramona Rhoda Rhona Rosalie Rowena Roxanne Sandy Serena Sian Sybil Tara Thea ",
      u"Addison Adriana Alexandria Alfreda Alisha Allegra Althea Alva Amaryllis Amity Anabel "
      u"Angelica Annabeth Annalise Araminta Ardith Arielle Ashley Aubrey Augusta Avery Bailey "
      u"Barbra Belle Benita Bernadine Berta Bette Bettie Beulah Billie Blair Blossom Bobbie "
      u"Brandi Brandy Brianne Bridgette Britney Brooklyn Bryony Caitlyn Camila Candy Caren ",
      u"Carissa Carlene Carmel Carmela Cassidy Catalina Cathleen Cecily Celestine Chantelle "
      u"Charmaine Chastity Cherie Cherry Christabel Christy Cicely Clarice Claudette "
      u"Clementina Concetta Coral Cordelia Corinna Cornelia Dakota Danica Daniela Darcy Darla "
      u"Deana Debora Delilah Delphine Demi Desiree Diamond Dixie Dominique Dorinda Dorothea "
      u"Dulcie Dusty Ebony Edie Eleanora Elisabeth Elma Elvira Emerald Emilia Emmy Enid Erma ",
      u"Ernestine Esme Esmeralda Estella Eudora Eugenia Evangeline Evelina Fanny Felicia Fifi "
      u"Flo Florrie Frieda Gabriela Gay Georgette Georgiana Gilda Ginnie Glynis Goldie Greer "
      u"Gretchen Griselda Gussie Gwyneth Harmony Harper Helene Henny Hetty Hollie Honey "
      u"Hortense Hyacinth Ila Ilene Ina India Iona Isadora Jaclyn Jacquelyn Jaime Jana Janelle ",
      u"Janessa Janine Jasmin Jeannie Jemma Jenna Jennie Jerri Jewel Jillian Joann Jody Jolene "
      u"Josephina Josette Juanita Judi Julianne Juliette Justina Karla Karyn Kasey Katelyn "
      u"Katharine Katrina Kelley Kendall Kerri Kinsey Kristin Kristina Kristy Krystal Ladonna "
      u"Lakeisha Larissa Latisha Laurel Laverne Lavinia Leila Lenora Leonie Letitia Lia Lilac ",
      u"Liliana Lillie Linette Lisette Livvy Lolita Lorena Lorene Lorie Louella Lucinda "
      u"Lucretia Luella Lurleen Lyla Lynda Lynette Lynne Mackenzie Madge Madonna Magdalene "
      u"Malinda Mallory Mamie Marcella Marcie Margaretta Margarita Margo Mariam Maribel "
      u"Marietta Marisa Marissa Marla Marsha Maryann Mattie Maud Maura Maxie Meg Melba Mercy ",
      u"Merle Merry Michaela Milly Mimi Minerva Mindy Mira Mirabel Missy Mitzi Mona Morgan "
      u"Myrtle Nan Nanette Nelly Nettie Nicki Nikki Nita Noreen Odessa Olga Opal Ora Paris "
      u"Patience Patti Paulette Peggie Petula Philomena Pippa Portia Precious Primrose Prue "
      u"Rae Raquel Reba Rebekah Rena Rhiannon Riley Robyn Rochelle Romy Rosalyn Rosanna ",
      u"Rosetta Roxie Sabina Sallie Sasha Savannah Selma Seraphina Shana Shari Sharlene Shauna "
      u"Sheena Sherri Sherry Sibyl Simone Sondra Sonya Stacey Stephania Sunny Suzy Sybilla "
      u"Tallulah Tamsin Tatiana Taylor Thomasina Tilly Tori Trixie Twyla Una Valentina Velma "
      u"Verity Verna Vickie Vida Vivienne Wilhelmina Willa Winnie Wren Zelda Zena Zinnia Zora ",
  });
}

}  // namespace kelvor
