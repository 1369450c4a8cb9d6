// Backdrop 0: a red live-steam tank engine puffing smoke on a garden railway, photographed
// close up in a low afternoon sun.
// Units are centimetres: the engine is about 34 cm long, the track gauge 4.5 cm.
// The railway and the garden are built in track coordinates (x along the track, z across it,
// the camera on the -z side) and turned into place by TrackYaw.
#version 3.7;
global_settings {
  assumed_gamma 1.0
  max_trace_level 8
  #ifdef (DepthPass) ambient_light 0 #end
  #if (!defined(Fast) & !defined(DepthPass))
  radiosity {
    pretrace_start 0.08 pretrace_end 0.02
    count 25 nearest_count 5 error_bound 1.8
    recursion_limit 1 low_error_factor 0.6
    gray_threshold 0 brightness 1.35
  }
  #end
}

#declare R = seed(2024);

#declare TrackYaw = 72;
#declare CamW = <-14, 11, -44>;
camera {
  perspective
  location CamW
  look_at  <1, 13, 0>
  angle 50
  right x up y
}
// the camera in track coordinates, and the way it looks along the ground
#declare CamT = vrotate(CamW, -y * TrackYaw);
#declare LookT = vrotate(<1, 13, 0>, -y * TrackYaw);
#declare ViewT = vnormalize(<LookT.x - CamT.x, 0, LookT.z - CamT.z>);

// true when a ground point (track coordinates) is in front of the lens, within the picture's
// width and nearer than Far: fine detail is built only where it can be seen
#macro Seen(P, Far)
  #local SnD = <P.x - CamT.x, 0, P.z - CamT.z>;
  #local SnA = vdot(SnD, ViewT);
  #local SnL = vlength(vcross(SnD, ViewT));
  (SnA > 4 & SnA < Far & SnL < SnA * 0.66 + 4)
#end

// The depth pass: no light at all, only a white fog that thickens with distance, so
// each pixel's grey tells how far away it is (the finisher blurs by it).
#ifdef (DepthPass)
  fog { distance 180 color rgb 1 }
#else
// Low warm afternoon sun from behind the camera's left shoulder: the engine's side and
// front lit, long shadows falling away across the track.
light_source { <-2100, 880, -1350> color rgb <3.45, 2.48, 1.45>
  #ifndef (Fast) area_light <36,0,0>, <0,0,36>, 2, 2 adaptive 1 jitter circular orient #end }
#ifdef (Fast) light_source { <0, 3000, 0> color rgb <0.22, 0.26, 0.34> shadowless } #end
#end

sky_sphere {
  pigment {
    gradient y
    color_map {
      [0.00 color rgb <1.00, 0.78, 0.52>]
      [0.10 color rgb <0.76, 0.74, 0.78>]
      [0.35 color rgb <0.30, 0.48, 0.86>]
      [1.00 color rgb <0.14, 0.30, 0.72>]
    }
  }
  pigment {
    bozo turbulence 0.9 octaves 8 omega 0.66 lambda 2.3
    color_map {
      [0.00 color rgbt <1, 1, 1, 1>]
      [0.45 color rgbt <1, 1, 1, 1>]
      [0.60 color rgbt <1.0, 0.88, 0.70, 0.45>]
      [0.75 color rgbt <1.0, 0.82, 0.64, 0.05>]
      [1.00 color rgbt <0.74, 0.62, 0.62, 0.0>]
    }
    scale <0.35, 0.06, 0.35>
    translate <0.3, 0, 0.1>
  }
}

// ------------------------------------------------------------ finishes
// Everything that reflects or glows takes its finish from here, so the depth pass can
// switch it all off.
#ifdef (DepthPass)
  #declare Dark = finish { ambient 0 emission 0 diffuse 0 specular 0 reflection 0 }
  #declare F_Enamel = finish { Dark }
  #declare F_Satin = finish { Dark }
  #declare F_Brass = finish { Dark }
  #declare F_Steel = finish { Dark }
  #declare F_Oily = finish { Dark }
  #declare F_Glass = finish { Dark }
  #declare F_Glow = finish { Dark }
#else
  // enamel: a tight highlight and a faint reflection, slightly dulled by years outdoors
  #declare F_Enamel = finish { diffuse 0.72 specular 0.32 roughness 0.012 reflection { 0.012, 0.07 } }
  #declare F_Satin = finish { diffuse 0.6 specular 0.18 roughness 0.04 }
  #declare F_Brass = finish { diffuse 0.32 specular 0.65 roughness 0.01 metallic reflection { 0.38 metallic } }
  #declare F_Steel = finish { diffuse 0.45 specular 0.5 roughness 0.02 metallic reflection { 0.18 metallic } }
  #declare F_Oily = finish { diffuse 0.5 specular 0.45 roughness 0.015 reflection { 0.04, 0.1 } }
  #declare F_Glass = finish { diffuse 0.1 specular 0.9 roughness 0.003 reflection { 0.08, 0.4 } }
  #declare F_Glow = finish { emission 1.4 diffuse 0 }
#end

// ------------------------------------------------------------ the engine's materials
// Grime settles low on the engine: a brown-grey film thickening toward the rails.
#declare LowGrime = texture {
  pigment {
    gradient y turbulence 0.35 octaves 4
    color_map {
      [0.00 color rgbt <0.10, 0.08, 0.06, 0.25>]
      [0.25 color rgbt <0.13, 0.10, 0.08, 0.62>]
      [0.55 color rgbt <0.16, 0.13, 0.10, 0.9>]
      [0.70 color rgbt 1] [1.00 color rgbt 1]
    }
    scale 9
  }
  finish { diffuse 0.6 specular 0.03 }
}
// dust and water marks dotted over the paint
#declare Specks = texture {
  pigment {
    bozo turbulence 0.6 octaves 5
    color_map { [0.0 color rgbt 1] [0.62 color rgbt 1] [0.80 color rgbt <0.36, 0.28, 0.22, 0.78>] [1.0 color rgbt <0.30, 0.24, 0.19, 0.55>] }
    scale 0.9
  }
  finish { diffuse 0.7 specular 0.02 }
}
#declare RedPaint = texture {
  pigment {
    bozo turbulence 0.3
    color_map { [0 color rgb <0.44, 0.036, 0.025>] [0.5 color rgb <0.40, 0.032, 0.023>] [1 color rgb <0.36, 0.040, 0.028>] }
    scale 3
  }
  normal { bumps 0.04 scale 0.12 }  // orange peel of sprayed enamel
  finish { F_Enamel }
}
  texture { Specks }
  texture { LowGrime }
#declare BlackPaint = texture {
  pigment { granite color_map { [0 color rgb <0.030, 0.029, 0.028>] [1 color rgb <0.055, 0.050, 0.046>] } scale 2 }
  normal { bumps 0.05 scale 0.15 }
  finish { F_Satin }
}
  texture { Specks }
  texture { LowGrime }
// smokebox and chimney: heat-dulled black turning rusty brown where it runs hottest, soot on top
#declare Smokebox = texture {
  pigment {
    granite turbulence 0.3
    color_map { [0.0 color rgb <0.034, 0.032, 0.030>] [0.7 color rgb <0.045, 0.041, 0.038>] [1.0 color rgb <0.060, 0.050, 0.042>] }
    scale 0.6
  }
  normal { granite 0.12 scale 0.3 }
  finish { diffuse 0.65 specular 0.08 roughness 0.06 }
}
  texture {  // a fine dusting of soot, dull
    pigment { granite color_map { [0 color rgbt 1] [0.6 color rgbt 1] [1 color rgbt <0.015, 0.015, 0.015, 0.4>] } scale 0.15 }
    finish { diffuse 0.5 }
  }
#declare Brass = texture {
  pigment { bozo color_map { [0 color rgb <0.80, 0.60, 0.28>] [0.6 color rgb <0.76, 0.56, 0.25>] [1 color rgb <0.62, 0.44, 0.20>] } scale 0.8 }
  finish { F_Brass }
}
  texture {  // tarnish in patches
    pigment { bozo turbulence 0.5 color_map { [0 color rgbt 1] [0.55 color rgbt 1] [1 color rgbt <0.30, 0.24, 0.13, 0.55>] } scale 0.5 }
    finish { diffuse 0.5 specular 0.1 }
  }
// steel of the rods and tyres: bright where it wears, brown with oil and grit elsewhere
#declare Steel = texture {
  pigment { granite color_map { [0 color rgb <0.46, 0.45, 0.44>] [1 color rgb <0.58, 0.57, 0.55>] } scale 0.6 }
  normal { bumps 0.05 scale 0.1 }
  finish { F_Steel }
}
#declare OilySteel = texture {
  pigment {
    granite turbulence 0.4
    color_map { [0 color rgb <0.09, 0.075, 0.06>] [0.5 color rgb <0.17, 0.15, 0.13>] [1 color rgb <0.30, 0.28, 0.26>] }
    scale 0.5
  }
  normal { bumps 0.08 scale 0.08 }
  finish { F_Oily }
}
#declare Glass = texture { pigment { color rgb <0.04, 0.05, 0.05> } finish { F_Glass } }
#declare Glow = texture { pigment { color rgb <1.0, 0.45, 0.12> } finish { F_Glow } }

// ------------------------------------------------------------ the engine
#macro Wheel(Rw)
  union {
    // tyre: worn bright on the tread, oily on the face
    difference {
      cylinder { <0, 0, -0.35>, <0, 0, 0.35>, Rw }
      cylinder { <0, 0, -1>, <0, 0, 1>, Rw - 0.45 }
      texture { Steel }
    }
    difference {
      cylinder { <0, 0, -0.36>, <0, 0, -0.34>, Rw - 0.05 }
      cylinder { <0, 0, -1>, <0, 0, 1>, Rw - 0.44 }
      texture { OilySteel }
    }
    // flange on the inner side
    cylinder { <0, 0, 0.25>, <0, 0, 0.45>, Rw + 0.35 texture { OilySteel } }
    difference {
      cylinder { <0, 0, -0.25>, <0, 0, 0.25>, Rw - 0.42 }
      cylinder { <0, 0, -1>, <0, 0, 1>, Rw - 0.75 }
      texture { RedPaint }
    }
    #local S = 0;
    #while (S < 12)
      cylinder { <0, 0, 0>, <0, Rw - 0.6, 0>, 0.16 rotate z * S * 30 texture { RedPaint } }
      #local S = S + 1;
    #end
    cylinder { <0, 0, -0.4>, <0, 0, 0.3>, 0.75 texture { RedPaint } }
    cylinder { <0, 0, -0.55>, <0, 0, -0.3>, 0.35 texture { OilySteel } }
    // counterweight
    intersection {
      cylinder { <0, 0, -0.2>, <0, 0, 0.2>, Rw - 0.6 }
      plane { y, -(Rw - 0.6) * 0.45 }
      texture { RedPaint }
    }
  }
#end

// a row of rivet heads from A to B
#macro Rivets(A, B, N, Tex)
  #local I = 0;
  #while (I < N)
    sphere { A + (B - A) * I / (N - 1), 0.09 texture { Tex } }
    #local I = I + 1;
  #end
#end

#declare WheelR = 2.8;
#declare WheelX = array[3] { -8.5, -2.0, 4.5 }
#declare Crank = 0.95;
#declare CrankA = 35;

#declare Engine = union {
  // running board and frame
  box { <-16.5, 4.0, -4.5>, <16.2, 4.6, 4.5> texture { BlackPaint } }
  box { <-16.0, 2.4, -2.9>, <15.4, 4.0, 2.9> texture { RedPaint } }
  // valance: red edge of the running board
  box { <-16.5, 3.6, -4.55>, <16.2, 4.1, -4.4> texture { RedPaint } }
  box { <-16.5, 3.6, 4.4>, <16.2, 4.1, 4.55> texture { RedPaint } }
  // boiler with brass bands
  cylinder { <-7, 8.4, 0>, <10.2, 8.4, 0>, 3.55 texture { RedPaint } }
  #local B = -4.5;
  #while (B < 10)
    cylinder { <B, 8.4, 0>, <B + 0.3, 8.4, 0>, 3.62 texture { Brass } }
    #local B = B + 4.6;
  #end
  // smokebox, its rivets and its door
  cylinder { <10.2, 8.4, 0>, <14.2, 8.4, 0>, 3.75 texture { Smokebox } }
  cylinder { <10.2, 8.4, 0>, <10.8, 8.4, 0>, 3.9 texture { Smokebox } }
  #local A = 0;
  #while (A < 360)
    sphere { <10.5, 8.4 + 3.9 * cos(radians(A)), 3.9 * sin(radians(A))>, 0.1 texture { Smokebox } }
    #local A = A + 12;
  #end
  intersection {
    sphere { <11.2, 8.4, 0>, 3.6 }
    plane { -x, -14.1 }
    texture { Smokebox }
  }
  sphere { <14.9, 8.4, 0>, 0.35 texture { Brass } }
  torus { 3.0, 0.12 rotate z * 90 translate <14.35, 8.4, 0> texture { Steel } }
  // door dogs and hinge straps
  box { <14.1, 7.9, -3.2>, <14.3, 8.9, -1.2> texture { Smokebox } }
  box { <14.1, 7.9, 1.2>, <14.3, 8.9, 3.2> texture { Smokebox } }
  // chimney with a brass cap
  cylinder { <12.2, 11.0, 0>, <12.2, 15.2, 0>, 1.05 texture { Smokebox } }
  cone { <12.2, 15.0, 0>, 1.05, <12.2, 16.0, 0>, 1.45 texture { Brass } }
  difference {
    cylinder { <12.2, 15.95, 0>, <12.2, 16.25, 0>, 1.5 }
    cylinder { <12.2, 15.0, 0>, <12.2, 17.0, 0>, 1.1 }
    texture { Brass }
  }
  cylinder { <12.2, 15.9, 0>, <12.2, 16.05, 0>, 1.1 texture { pigment { color rgb 0.004 } } }
  // brass dome and safety valve
  cylinder { <3.5, 11.0, 0>, <3.5, 12.6, 0>, 1.45 texture { Brass } }
  sphere { <3.5, 12.6, 0>, 1.45 scale <1, 0.55, 1> translate <0, 5.67, 0> texture { Brass } }
  cylinder { <-3.5, 11.2, 0>, <-3.5, 13.0, 0>, 0.45 texture { Brass } }
  sphere { <-3.5, 13.1, 0>, 0.55 texture { Brass } }
  // pressure gauge pipe and whistle on the cab front
  cylinder { <-7.6, 15.4, 0.8>, <-7.6, 16.8, 0.8>, 0.25 texture { Brass } }
  // side tanks, riveted
  #local Z = -1;
  #while (Z <= 1)
    box { <-7.0, 4.6, 2.5 * Z>, <8.0, 9.6, 4.3 * Z> texture { RedPaint } }
    box { <-7.1, 9.5, 2.45 * Z>, <8.1, 9.8, 4.4 * Z> texture { BlackPaint } }
    // lining on the tank sides
    box { <-6.2, 5.3, 4.31 * Z>, <7.2, 5.45, 4.36 * Z> texture { Brass } }
    box { <-6.2, 8.75, 4.31 * Z>, <7.2, 8.9, 4.36 * Z> texture { Brass } }
    box { <-6.2, 5.3, 4.31 * Z>, <-6.05, 8.9, 4.36 * Z> texture { Brass } }
    box { <7.05, 5.3, 4.31 * Z>, <7.2, 8.9, 4.36 * Z> texture { Brass } }
    Rivets(<-6.7, 4.95, 4.32 * Z>, <7.7, 4.95, 4.32 * Z>, 20, RedPaint)
    Rivets(<-6.7, 9.25, 4.32 * Z>, <7.7, 9.25, 4.32 * Z>, 20, RedPaint)
    Rivets(<7.7, 5.3, 4.32 * Z>, <7.7, 8.9, 4.32 * Z>, 6, RedPaint)
    // filler cap on the tank top
    cylinder { <5.5, 9.8, 3.4 * Z>, <5.5, 10.2, 3.4 * Z>, 0.55 texture { Brass } }
    // cylinders, their steam chests and drain cocks
    cylinder { <10.8, 4.0, 3.6 * Z>, <16.0, 4.0, 3.6 * Z>, 1.45 texture { RedPaint } }
    cylinder { <10.6, 4.0, 3.6 * Z>, <10.9, 4.0, 3.6 * Z>, 1.55 texture { Brass } }
    cylinder { <15.9, 4.0, 3.6 * Z>, <16.2, 4.0, 3.6 * Z>, 1.55 texture { Brass } }
    cylinder { <13.4, 2.3, 3.6 * Z>, <13.4, 2.7, 3.6 * Z>, 0.12 texture { Brass } }
    #local Z = Z + 2;
  #end
  // cab with spectacle windows and open side
  difference {
    box { <-16.0, 4.6, -4.3>, <-7.0, 15.3, 4.3> }
    box { <-15.4, 4.0, -3.8>, <-7.6, 16.0, 3.8> }
    // side openings
    box { <-14.6, 9.8, -5>, <-9.8, 14.2, 5> }
    box { <-13.8, 4.7, -5>, <-11.4, 9.9, 5> }
    // round front windows
    cylinder { <-8, 12.6, -2.3>, <-6, 12.6, -2.3>, 1.25 }
    cylinder { <-8, 12.6, 2.3>, <-6, 12.6, 2.3>, 1.25 }
    texture { RedPaint }
  }
  // hand rails beside the cab doorway
  cylinder { <-14.0, 5.5, -4.5>, <-14.0, 13.6, -4.5>, 0.1 texture { Brass } }
  cylinder { <-11.2, 5.5, -4.5>, <-11.2, 13.6, -4.5>, 0.1 texture { Brass } }
  torus { 1.25, 0.16 rotate z * 90 translate <-6.95, 12.6, -2.3> texture { Brass } }
  torus { 1.25, 0.16 rotate z * 90 translate <-6.95, 12.6, 2.3> texture { Brass } }
  // window glass
  cylinder { <-7.3, 12.6, -2.3>, <-7.2, 12.6, -2.3>, 1.25 texture { Glass } }
  cylinder { <-7.3, 12.6, 2.3>, <-7.2, 12.6, 2.3>, 1.25 texture { Glass } }
  // cab interior: dark, with a glint of the firebox
  box { <-15.3, 4.6, -3.7>, <-7.7, 5.0, 3.7> texture { pigment { color rgb <0.05, 0.04, 0.03> } } }
  sphere { <-8.5, 7, 0>, 1.0 texture { Glow } }
  // arched roof
  intersection {
    cylinder { <-16.6, 8.8, 0>, <-6.4, 8.8, 0>, 7.6 }
    plane { -y, -15.1 }
    box { <-17, 0, -4.9>, <-6, 20, 4.9> }
    texture { BlackPaint }
  }
  // buffer beams, buffers and coupling
  box { <15.4, 2.2, -4.9>, <16.4, 5.0, 4.9> texture { RedPaint } }
  box { <-17.2, 2.2, -4.9>, <-16.0, 5.0, 4.9> texture { RedPaint } }
  #local Z = -1;
  #while (Z <= 1)
    cylinder { <16.4, 3.5, 3.1 * Z>, <17.8, 3.5, 3.1 * Z>, 0.5 texture { BlackPaint } }
    cylinder { <17.7, 3.5, 3.1 * Z>, <18.1, 3.5, 3.1 * Z>, 1.0 texture { OilySteel } }
    cylinder { <-17.2, 3.5, 3.1 * Z>, <-18.6, 3.5, 3.1 * Z>, 0.5 texture { BlackPaint } }
    cylinder { <-18.5, 3.5, 3.1 * Z>, <-18.9, 3.5, 3.1 * Z>, 1.0 texture { OilySteel } }
    #local Z = Z + 2;
  #end
  torus { 0.5, 0.13 translate <17.2, 3.3, 0> texture { OilySteel } }
  // lamp on the smokebox front
  union {
    box { <-0.6, 0, -0.6>, <0.6, 1.4, 0.6> }
    cone { <0, 1.4, 0>, 0.5, <0, 1.9, 0>, 0.1 }
    translate <14.0, 11.6, 0>
    texture { BlackPaint }
  }
  cylinder { <14.55, 12.3, 0>, <14.65, 12.3, 0>, 0.45 texture { Glass } }
  // hand rail along the boiler, wheels, crank and rods
  #local Z = -1;
  #while (Z <= 1)
    cylinder { <-6.8, 10.3, 3.05 * Z>, <13.5, 10.3, 3.05 * Z>, 0.13 texture { Brass } }
    #local I = -6;
    #while (I < 14)
      cylinder { <I, 10.3, 3.05 * Z>, <I, 10.3, 3.5 * Z>, 0.09 texture { Brass } }
      #local I = I + 6.5;
    #end
    #local I = 0;
    #while (I < 3)
      object { Wheel(WheelR) rotate x * (Z > 0 ? 180 : 0) rotate z * (I * 17 + 5) translate <WheelX[I], WheelR, 2.25 * Z> }
      #local I = I + 1;
    #end
    #local Cy = WheelR + Crank * sin(radians(CrankA));
    #local Cx = Crank * cos(radians(CrankA));
    box { <WheelX[0] + Cx - 0.3, Cy - 0.3, 3.05 * Z - 0.18>, <WheelX[2] + Cx + 0.3, Cy + 0.3, 3.05 * Z + 0.18> texture { Steel } }
    #local I = 0;
    #while (I < 3)
      cylinder { <WheelX[I] + Cx, Cy, 2.6 * Z>, <WheelX[I] + Cx, Cy, 3.35 * Z>, 0.3 texture { OilySteel } }
      #local I = I + 1;
    #end
    // connecting rod from the crosshead to the middle wheel
    cylinder { <WheelX[1] + Cx, Cy, 3.4 * Z>, <11.0, 4.0, 3.4 * Z>, 0.22 texture { Steel } }
    // piston rod and slide bar
    cylinder { <10.6, 4.0, 3.6 * Z>, <8.2, 4.0, 3.6 * Z>, 0.18 texture { Steel } }
    box { <6.5, 4.5, 3.3 * Z>, <10.8, 4.7, 3.9 * Z> texture { OilySteel } }
    // sand boxes and steps
    box { <-15.2, 1.8, 4.3 * Z>, <-14.2, 3.6, 4.5 * Z> texture { BlackPaint } }
    // axle boxes behind the wheels, wet with oil
    #local I = 0;
    #while (I < 3)
      box { <WheelX[I] - 0.8, 1.9, 2.95 * Z>, <WheelX[I] + 0.8, 3.7, 3.4 * Z> texture { OilySteel } }
      #local I = I + 1;
    #end
    #local Z = Z + 2;
  #end
  // name plate on the tank side facing us
  box { <-3.5, 6.4, -4.42>, <4.5, 7.8, -4.36> texture { Brass } }
  box { <-3.2, 6.6, -4.45>, <4.2, 7.6, -4.40> texture { pigment { color rgb <0.30, 0.02, 0.02> } finish { F_Enamel } } }
}

// a green open wagon, loaded with coal, behind the engine
#declare WagonGreen = texture {
  pigment { bozo color_map { [0 color rgb <0.07, 0.17, 0.08>] [1 color rgb <0.09, 0.20, 0.10>] } scale 2 }
  normal { wood 0.3 scale 0.6 rotate y * 90 }  // planked sides
  finish { F_Satin }
}
  texture { Specks }
  texture { LowGrime }
#declare Wagon = union {
  difference {
    box { <-11, 3.8, -4.2>, <11, 10.5, 4.2> }
    box { <-10.4, 4.6, -3.6>, <10.4, 11, 3.6> }
    texture { WagonGreen }
  }
  #local P = -10;
  #while (P <= 10)
    box { <P - 0.2, 3.8, -4.35>, <P + 0.2, 10.5, 4.35> texture { BlackPaint } }
    #local P = P + 5;
  #end
  // coal: a heap of sharp lumps
  box { <-10.3, 4.6, -3.5>, <10.3, 8.6, 3.5> texture { pigment { color rgb 0.015 } } }
  #local K = 0;
  #while (K < 700)
    #local Cx = (rand(R) - 0.5) * 20.2;
    #local Cz = (rand(R) - 0.5) * 6.8;
    box { -1, 1 scale <0.25 + rand(R) * 0.35, 0.2 + rand(R) * 0.25, 0.25 + rand(R) * 0.3>
      rotate <rand(R) * 360, rand(R) * 360, rand(R) * 360>
      translate <Cx, 8.7 + 1.0 * (1 - pow(Cz / 3.6, 2)) * (1 - pow(Cx / 10.5, 4)) + rand(R) * 0.3, Cz>
      texture {
        pigment { color rgb 0.018 + rand(R) * 0.02 }
        normal { facets size 0.3 }
        finish { diffuse 0.5 specular 0.5 roughness 0.006 }
      }
    }
    #local K = K + 1;
  #end
  box { <-11.5, 2.4, -3.2>, <11.5, 3.8, 3.2> texture { BlackPaint } }
  #local Z = -1;
  #while (Z <= 1)
    object { Wheel(2.1) rotate x * (Z > 0 ? 180 : 0) translate <-6, 2.1, 2.25 * Z> }
    object { Wheel(2.1) rotate x * (Z > 0 ? 180 : 0) translate < 6, 2.1, 2.25 * Z> }
    #local Z = Z + 2;
  #end
}

union {
  object { Engine }
  object { Wagon translate <-31.5, 0, 0> }
  rotate y * TrackYaw
}

// ------------------------------------------------------------ track
// Sleepers: weathered wood, each cut from a different part of the log.
#declare SleeperCols = array[4] {
  color_map { [0 color rgb <0.24, 0.17, 0.11>] [0.5 color rgb <0.36, 0.26, 0.17>] [1 color rgb <0.20, 0.14, 0.10>] },
  color_map { [0 color rgb <0.30, 0.25, 0.20>] [0.5 color rgb <0.43, 0.37, 0.30>] [1 color rgb <0.26, 0.22, 0.17>] },
  color_map { [0 color rgb <0.17, 0.12, 0.08>] [0.5 color rgb <0.26, 0.19, 0.13>] [1 color rgb <0.14, 0.11, 0.07>] },
  color_map { [0 color rgb <0.32, 0.23, 0.14>] [0.5 color rgb <0.46, 0.34, 0.22>] [1 color rgb <0.28, 0.19, 0.12>] }
}
#macro SleeperTex()
  texture {
    pigment { wood turbulence 0.08 octaves 3 color_map { SleeperCols[int(rand(R) * 4)] } scale <0.14, 0.14, 1> rotate x * 90 rotate y * 90
      translate <rand(R) * 50, rand(R) * 5, rand(R) * 5> }
    normal { wood 0.9 turbulence 0.08 scale <0.14, 0.14, 1> rotate x * 90 rotate y * 90 }
    finish { diffuse 0.75 specular 0.04 roughness 0.1 }
  }
  texture {  // grey weathering and green algae at the ends
    pigment { bozo turbulence 0.6 color_map { [0 color rgbt 1] [0.55 color rgbt 1] [0.8 color rgbt <0.42, 0.40, 0.36, 0.6>] [1 color rgbt <0.22, 0.26, 0.12, 0.5>] } scale 0.7 translate rand(R) * 40 }
    finish { diffuse 0.75 }
  }
#end
// rail: the running top polished dull grey, the sides rusted
#declare RailTex = texture {
  gradient y
  texture_map {
    [0.00 pigment { granite color_map { [0 color rgb <0.20, 0.10, 0.05>] [0.5 color rgb <0.34, 0.17, 0.07>] [1 color rgb <0.26, 0.14, 0.07>] } scale 0.3 }
          normal { granite 0.4 scale 0.2 } finish { diffuse 0.7 specular 0.03 }]
    [0.80 pigment { granite color_map { [0 color rgb <0.24, 0.12, 0.06>] [1 color rgb <0.38, 0.22, 0.11>] } scale 0.3 }
          normal { granite 0.3 scale 0.2 } finish { diffuse 0.7 specular 0.03 }]
    [0.90 pigment { color rgb <0.30, 0.28, 0.26> } finish { F_Steel }]
    [1.00 pigment { color rgb <0.46, 0.45, 0.44> } finish { F_Steel }]
  }
  scale 0.8 translate -0.8 * y
}
#declare RailTrackU0 = -400;
#declare RailTrackU1 = 400;
union {
  #local X = RailTrackU0;
  #while (X < RailTrackU1)
    object {
      box { <-0.6, -0.95, -4.2>, <0.6, -0.2, 4.2> }
      SleeperTex()
      rotate y * (rand(R) - 0.5) * 3 translate <X + (rand(R) - 0.5) * 0.25, (rand(R) - 0.5) * 0.1, (rand(R) - 0.5) * 0.3>
    }
    // rail chairs: dark iron clips on each sleeper
    #local Z = -1;
    #while (Z <= 1)
      box { <X - 0.45, -0.2, 2.25 * Z - 0.65>, <X + 0.45, -0.45, 2.25 * Z + 0.65> texture { OilySteel } }
      #local Z = Z + 2;
    #end
    #local X = X + 2.6;
  #end
  #local Z = -1;
  #while (Z <= 1)
    union {
      box { <-400, -0.2, -0.55>, <400, 0.0, 0.55> }
      box { <-400, -0.8, -0.12>, <400, -0.2, 0.12> }
      box { <-400, -0.8, -0.35>, <400, -0.6, 0.35> }
      translate z * 2.25 * Z
      texture { RailTex }
    }
    #local Z = Z + 2;
  #end
  // ballast bed under the stones: dark grit, the shade between them
  intersection {
    box { <-400, -3, -7.5>, <400, -0.75, 7.5> }
    cylinder { <-401, -12, 0>, <401, -12, 0>, 11.4 }
    texture {
      pigment { granite turbulence 0.5 color_map { [0 color rgb <0.14, 0.13, 0.12>] [0.5 color rgb <0.30, 0.28, 0.25>] [1 color rgb <0.40, 0.37, 0.33>] } scale 0.25 }
      normal { crackle 1.6 scale 0.22 }
      finish { diffuse 0.8 }
    }
  }
  rotate y * TrackYaw
}

// Ballast: loose angular stones, every one turned and tinted its own way.
#declare StoneCols = array[6] {
  rgb <0.53, 0.50, 0.46>, rgb <0.65, 0.62, 0.58>, rgb <0.43, 0.41, 0.39>,
  rgb <0.62, 0.55, 0.45>, rgb <0.75, 0.71, 0.65>, rgb <0.47, 0.43, 0.36>
}
#macro Grit(P, S)
  box { -1, 1
    scale <S * (0.7 + rand(R) * 0.6), S * (0.45 + rand(R) * 0.35), S * (0.7 + rand(R) * 0.6)>
    rotate <rand(R) * 50 - 25, rand(R) * 360, rand(R) * 50 - 25>
    translate P
    texture {
      pigment { granite color_map { [0 color StoneCols[int(rand(R) * 6)] * 0.75] [1 color StoneCols[int(rand(R) * 6)] * 1.1] } scale S * 0.8 }
      normal { granite 0.5 scale S * 0.5 }
      finish { diffuse 0.8 specular 0.06 roughness 0.05 }
    }
  }
#end
union {
  #local U = -90;
  #while (U < 100)
    #local V = -7.4;
    #while (V < 7.4)
      #local P = <U + rand(R) * 0.5, 0, V + rand(R) * 0.5>;
      #if (Seen(P, 150))
        // on the bed's curved top, a little below the sleepers' tops
        #local H = -12 + sqrt(11.4 * 11.4 - P.z * P.z) - 0.05;
        // none under the sleepers, where they could not be seen
        #local Ph = mod(P.x + 400, 2.6);
        #if (abs(P.z) > 4.4 | (Ph > 0.7 & Ph < 1.9))
          Grit(P + y * H, 0.2 + rand(R) * 0.14)
        #end
      #end
      #local V = V + 0.42;
    #end
    #local U = U + 0.42;
  #end
  rotate y * TrackYaw
}

// ------------------------------------------------------------ the garden
// Soil and bark between the beds.
plane { y, -1.6
  texture {
    pigment { bozo turbulence 0.8 color_map {
      [0.0 color rgb <0.24, 0.17, 0.11>] [0.4 color rgb <0.36, 0.26, 0.15>]
      [0.6 color rgb <0.21, 0.26, 0.09>] [1.0 color rgb <0.33, 0.41, 0.14>] } scale 3 }
    normal { average normal_map { [1 granite 0.6 scale 0.5] [1 crackle 0.8 scale 0.35] } }
    finish { diffuse 0.8 }
  }
}
// the turf under the lawn's blades: thatch, green and straw
box { <-400, -1.65, -400>, <400, -1.45, -11.5>
  texture {
    pigment { granite turbulence 0.6 color_map {
      [0.0 color rgb <0.13, 0.18, 0.05>] [0.5 color rgb <0.24, 0.35, 0.10>]
      [0.8 color rgb <0.40, 0.47, 0.14>] [1.0 color rgb <0.61, 0.54, 0.25>] } scale 0.8 }
    normal { average normal_map { [1 granite 0.8 scale 0.3] [1 wrinkles 0.6 scale 0.2] } }
    finish { diffuse 0.8 }
  }
  rotate y * TrackYaw
}

// Leaves and blades take one of a few shades each, so no two plants read alike.
#macro Shades(Arr, Cols, Spec)
  #for (I, 0, dimension_size(Cols, 1) - 1)
    #declare Arr[I] = texture { pigment { color Cols[I] } finish { diffuse 0.72, 0.22 specular Spec roughness 0.02 } }
  #end
#end
#declare GreenLeaves = array[6];
Shades(GreenLeaves, array[6] { rgb <0.12, 0.29, 0.05>, rgb <0.17, 0.37, 0.07>, rgb <0.09, 0.20, 0.05>,
                               rgb <0.24, 0.44, 0.09>, rgb <0.15, 0.32, 0.10>, rgb <0.31, 0.48, 0.12> }, 0.2)
#declare BoxLeaves = array[5];
Shades(BoxLeaves, array[5] { rgb <0.09, 0.22, 0.04>, rgb <0.13, 0.31, 0.07>, rgb <0.18, 0.38, 0.07>,
                             rgb <0.12, 0.25, 0.09>, rgb <0.25, 0.42, 0.09> }, 0.35)
#declare Needles = array[4];
Shades(Needles, array[4] { rgb <0.09, 0.22, 0.13>, rgb <0.13, 0.31, 0.18>, rgb <0.20, 0.40, 0.20>, rgb <0.26, 0.44, 0.16> }, 0.08)
#declare SilverLeaves = array[4];
Shades(SilverLeaves, array[4] { rgb <0.34, 0.41, 0.31>, rgb <0.44, 0.51, 0.39>, rgb <0.27, 0.34, 0.24>, rgb <0.51, 0.54, 0.42> }, 0.05)
#declare PurpleLeaves = array[4];
Shades(PurpleLeaves, array[4] { rgb <0.27, 0.07, 0.09>, rgb <0.37, 0.10, 0.10>, rgb <0.20, 0.07, 0.09>, rgb <0.44, 0.17, 0.12> }, 0.25)
#declare GoldLeaves = array[4];
Shades(GoldLeaves, array[4] { rgb <0.51, 0.54, 0.09>, rgb <0.68, 0.65, 0.12>, rgb <0.37, 0.48, 0.09>, rgb <0.78, 0.71, 0.17> }, 0.15)
#declare Blades = array[7];
Shades(Blades, array[7] { rgb <0.19, 0.43, 0.07>, rgb <0.27, 0.57, 0.09>, rgb <0.14, 0.35, 0.07>, rgb <0.36, 0.66, 0.14>,
                          rgb <0.23, 0.50, 0.12>, rgb <0.69, 0.69, 0.27>, rgb <0.46, 0.69, 0.16> }, 0.12)

// one leaf at Pt facing roughly N: a diamond folded along its midrib
#macro Leaf(Pt, Nn, L, W, T)
  #local T1 = vnormalize(vcross(Nn, <rand(R) - 0.5, rand(R) - 0.5, rand(R) - 0.5>));
  #local T2 = vcross(Nn, T1);
  #local Fold = Nn * W * 0.18;
  triangle { Pt - T1 * L * 0.45, Pt + T2 * W * 0.5 - Fold, Pt + T1 * L * 0.55 texture { T } }
  triangle { Pt - T1 * L * 0.45, Pt + T1 * L * 0.55, Pt - T2 * W * 0.5 - Fold texture { T } }
#end

#declare BushCore = true;
// A leafy shrub: N leaves on the shell of an ellipsoid of radii Rad sitting on the ground at
// C, over a dark core that stops the eye from seeing through it.
#macro LeafBush(C, Rad, N, LL, LW, Texs, NT)
  // lumps: a few random waves over the shell, so no two bushes share a shape
  #local Ph1 = rand(R) * 2 * pi;
  #local Ph2 = rand(R) * 2 * pi;
  #local Ph3 = rand(R) * 2 * pi;
  union {
    mesh {
      #local K = 0;
      #while (K < N)
        #local Th = rand(R) * 2 * pi;
        #local Cz = rand(R) * 1.2 - 0.2;
        #local Sz = sqrt(1 - Cz * Cz);
        #local Nn = <Sz * cos(Th), Cz, Sz * sin(Th)>;
        #local Dep = (0.72 + 0.3 * rand(R)) * (1 + 0.16 * sin(3 * Th + Ph1) * Sz + 0.12 * sin(5 * Th + 4 * Cz + Ph2) + 0.1 * sin(7 * Cz + Ph3));
        #local Pt = C + <Nn.x * Rad.x, (Nn.y + 0.25) * Rad.y, Nn.z * Rad.z> * Dep;
        #local Ln = vnormalize(Nn + <rand(R) - 0.5, rand(R) - 0.2, rand(R) - 0.5> * 1.3);
        Leaf(Pt, Ln, LL * (0.7 + 0.6 * rand(R)), LW * (0.7 + 0.6 * rand(R)), Texs[int(rand(R) * NT)])
        #local K = K + 1;
      #end
    }
    #if (BushCore)
      sphere { 0, 1 scale Rad * 0.7 translate C + y * Rad.y * 0.2 texture { pigment { color rgb <0.02, 0.04, 0.01> } finish { diffuse 0.5 } } }
    #end
  }
#end

// A dwarf conifer: needles on the skin of a cone, a dark cone inside.
#macro Conifer(C, H, Rb, N, Texs)
  union {
    mesh {
      #local K = 0;
      #while (K < N)
        #local T = pow(rand(R), 1.3);
        #local Th = rand(R) * 2 * pi;
        #local Rr = (1 - T) * Rb * (0.82 + 0.25 * rand(R)) + 0.3;
        #local Pt = C + <Rr * cos(Th), T * H, Rr * sin(Th)>;
        #local Ln = vnormalize(<cos(Th), 0.6, sin(Th)> + <rand(R) - 0.5, rand(R) - 0.5, rand(R) - 0.5>);
        Leaf(Pt, Ln, 0.7, 0.16, Texs[int(rand(R) * 4)])
        #local K = K + 1;
      #end
    }
    cone { C, Rb * 0.85, C + y * H * 0.95, 0.1 texture { pigment { color rgb <0.02, 0.04, 0.02> } } }
  }
#end

// Grass: curved tapering blades, three triangles each.
#macro GrassBlade(P, H, W, T)
  #local Az = rand(R) * 2 * pi;
  #local Lean = <cos(Az), 0, sin(Az)> * (0.15 + rand(R) * 0.45);
  #local Side = vnormalize(vcross(<cos(Az), 0, sin(Az)>, y)) * W * 0.5;
  #local Side = vrotate(Side, y * (rand(R) - 0.5) * 80);
  #local M = P + y * H * 0.55 + Lean * H * 0.25;
  #local Tip = P + y * H * (0.95 - vlength(Lean) * 0.3) + Lean * H * 0.8;
  triangle { P - Side, P + Side, M + Side * 0.7 texture { T } }
  triangle { P - Side, M + Side * 0.7, M - Side * 0.7 texture { T } }
  triangle { M - Side * 0.7, M + Side * 0.7, Tip texture { T } }
#end

// A clump of flower heads over a cushion: small round heads of colour Col, on short stems.
#macro Florets(C, Rad, N, Sz, Col, Spread)
  #local K = 0;
  #while (K < N)
    #local Th = rand(R) * 2 * pi;
    #local Rr = sqrt(rand(R)) * Rad.x * Spread;
    #local Px = Rr * cos(Th);
    #local Pz = Rr * sin(Th) * Rad.z / Rad.x;
    #local Top = Rad.y * (1.25 * sqrt(max(0, 1 - pow(Rr / (Rad.x * 1.05), 2))) + 0.1);
    sphere { 0, Sz * (0.7 + 0.6 * rand(R)) scale <1, 0.7, 1> translate C + <Px, Top + rand(R) * Rad.y * 0.15, Pz>
      texture { pigment { color Col * (0.7 + 0.5 * rand(R)) } normal { bumps 0.6 scale Sz * 0.3 } finish { diffuse 0.8, 0.2 specular 0.1 } } }
    #local K = K + 1;
  #end
#end

// Daisies: white rays round a yellow eye, on thin stems.
#declare DaisyEye = texture { pigment { color rgb <0.85, 0.60, 0.06> } normal { bumps 1 scale 0.06 } finish { diffuse 0.8 } }
#declare DaisyRay = texture { pigment { color rgb <0.92, 0.90, 0.86> } finish { diffuse 0.8, 0.3 specular 0.1 } }
#declare Stem = texture { pigment { color rgb <0.10, 0.20, 0.05> } finish { diffuse 0.7 } }
#macro Daisy(Base, H, S)
  #local Top = Base + <(rand(R) - 0.5) * H * 0.3, H, (rand(R) - 0.5) * H * 0.3>;
  union {
    cylinder { Base, Top, 0.05 texture { Stem } }
    union {
      sphere { 0, 0.22 * S scale <1, 0.55, 1> texture { DaisyEye } }
      #local I = 0;
      #while (I < 15)
        sphere { 0, 1 scale <0.42 * S, 0.025 * S, 0.09 * S> translate <0.55 * S, 0, 0> rotate z * (-8 - rand(R) * 10) rotate y * (I * 24 + rand(R) * 8) texture { DaisyRay } }
        #local I = I + 1;
      #end
      rotate <(rand(R) - 0.5) * 40, 0, (rand(R) - 0.5) * 40>
      translate Top
    }
  }
#end

// Lavender: grey-green foliage below, tall stems carrying purple spikes of tiny buds.
#declare LavenderBud = array[3] {
  texture { pigment { color rgb <0.30, 0.18, 0.55> } finish { diffuse 0.8, 0.2 } },
  texture { pigment { color rgb <0.40, 0.26, 0.66> } finish { diffuse 0.8, 0.2 } },
  texture { pigment { color rgb <0.24, 0.14, 0.44> } finish { diffuse 0.8, 0.2 } }
}
#macro Lavender(C, H, N)
  union {
    LeafBush(C, <H * 0.35, H * 0.25, H * 0.35>, 500, 0.9, 0.12, SilverLeaves, 4)
    #local K = 0;
    #while (K < N)
      #local Th = rand(R) * 2 * pi;
      #local Base = C + <cos(Th), 0, sin(Th)> * rand(R) * H * 0.15 + y * H * 0.2;
      #local Top = Base + <cos(Th) * H * 0.35 * rand(R), H * (0.75 + rand(R) * 0.35), sin(Th) * H * 0.35 * rand(R)>;
      cylinder { Base, Top, 0.05 texture { SilverLeaves[1] } }
      #local J = 0;
      #while (J < 12)
        #local Q = Top + (Top - Base) * (J / 12 - 0.5) * 0.18;
        sphere { Q + <rand(R) - 0.5, 0, rand(R) - 0.5> * 0.22, 0.15 + rand(R) * 0.06 texture { LavenderBud[int(rand(R) * 3)] } }
        #local J = J + 1;
      #end
      #local K = K + 1;
    #end
  }
#end

// Rockery stones: faceted, with crusts of grey-green and orange lichen and moss at the foot.
#macro Rock(P, S, Tint)
  intersection {
    #local F = 0;
    #while (F < 14)
      plane { y, 0.72 + rand(R) * 0.32 rotate <rand(R) * 360, rand(R) * 360, 0> }
      #local F = F + 1;
    #end
    sphere { 0, 1.05 }
    hollow
    texture {
      pigment { granite turbulence 0.4 color_map {
        [0.0 color rgb <0.30, 0.28, 0.25> * Tint] [0.5 color rgb <0.46, 0.43, 0.38> * Tint]
        [0.8 color rgb <0.38, 0.35, 0.31> * Tint] [1.0 color rgb <0.52, 0.49, 0.44> * Tint] } scale 0.35 }
      normal { average normal_map { [1 granite 0.8 scale 0.25] [1 crackle 0.6 scale 0.2] [1 bumps 0.4 scale 0.05] } }
      finish { diffuse 0.8 specular 0.05 roughness 0.08 }
    }
    texture {  // pale grey-green lichen rosettes
      pigment { bozo turbulence 0.8 octaves 5 color_map {
        [0.00 color rgbt 1] [0.58 color rgbt 1] [0.60 color rgb <0.52, 0.56, 0.44>] [0.70 color rgb <0.62, 0.66, 0.52>] [0.71 color rgbt 1] [1 color rgbt 1] }
        scale 0.22 translate rand(R) * 30 }
      normal { bumps 0.6 scale 0.03 }
      finish { diffuse 0.8 }
    }
    texture {  // orange lichen on the sunny tops
      pigment { bozo turbulence 0.8 octaves 5 color_map {
        [0.00 color rgbt 1] [0.72 color rgbt 1] [0.73 color rgb <0.78, 0.45, 0.10>] [0.80 color rgb <0.88, 0.58, 0.16>] [0.81 color rgbt 1] [1 color rgbt 1] }
        scale 0.15 translate rand(R) * 30 }
      finish { diffuse 0.8 }
    }
    texture {  // moss creeping up from the ground
      pigment { gradient y turbulence 0.5 color_map {
        [0.0 color rgbt <0.10, 0.20, 0.03, 0>] [0.22 color rgbt <0.14, 0.26, 0.05, 0.3>] [0.32 color rgbt 1] [1 color rgbt 1] }
        scale 2 translate -y * 1.0 }
      normal { bumps 0.8 scale 0.04 }
      finish { diffuse 0.8 }
    }
    scale <S * (1 + rand(R) * 0.6), S * (0.55 + rand(R) * 0.4), S * (1 + rand(R) * 0.5)>
    rotate y * rand(R) * 360
    translate P
  }
#end

// A terracotta pot with a weathered rim.
#macro Pot(C, H)
  union {
  difference {
    cone { C, H * 0.36, C + y * H, H * 0.5 }
    cone { C + y * H * 0.12, H * 0.3, C + y * H * 1.01, H * 0.45 }
    texture {
      pigment { granite turbulence 0.3 color_map { [0 color rgb <0.52, 0.24, 0.12>] [0.6 color rgb <0.60, 0.30, 0.15>] [1 color rgb <0.48, 0.30, 0.20>] } scale H * 0.2 }
      normal { bumps 0.3 scale 0.1 }
      finish { diffuse 0.8 }
    }
    texture {  // white salt bloom and green algae low down
      pigment { gradient y turbulence 0.6 color_map { [0 color rgbt <0.20, 0.26, 0.12, 0.4>] [0.25 color rgbt <0.62, 0.58, 0.50, 0.6>] [0.4 color rgbt 1] [1 color rgbt 1] } scale H translate C }
      finish { diffuse 0.8 }
    }
  }
  cylinder { C + y * H * 0.85, C + y * H * 0.9, H * 0.44 texture { pigment { color rgb <0.10, 0.07, 0.05> } normal { granite 1 scale 0.2 } } }
  }
#end

// ------------------------------------------------------------ planting
// Where each plant goes, in track coordinates (x along, z across), kept apart from one another
// and off the track.
#declare MaxPlants = 400;
#declare PlantP = array[MaxPlants];
#declare PlantR = array[MaxPlants];
#declare NPlants = 0;
#macro Reserve(P, Rad)
  #declare PlantP[NPlants] = P;
  #declare PlantR[NPlants] = Rad;
  #declare NPlants = NPlants + 1;
#end
// a free spot for a plant of radius Rad in the band U0..U1, V0..V1 (gives <0, -99, 0> if none)
#macro FreeSpot(U0, U1, V0, V1, Rad)
  #local FsFound = <0, -99, 0>;
  #local FsTry = 0;
  #while (FsTry < 40 & FsFound.y < -50)
    #local FsQ = <U0 + rand(R) * (U1 - U0), -1.6, V0 + rand(R) * (V1 - V0)>;
    #local FsOk = (abs(FsQ.z) > 8 + Rad * 0.7);
    #local FsI = 0;
    #while (FsOk & FsI < NPlants)
      #if (vlength((FsQ - PlantP[FsI]) * <1, 0, 1>) < (Rad + PlantR[FsI]) * 0.8) #local FsOk = false; #end
      #local FsI = FsI + 1;
    #end
    #if (FsOk) #local FsFound = FsQ; #end
    #local FsTry = FsTry + 1;
  #end
  FsFound
#end

// Composed spots first: lichened rocks on both sides of the line and a pot of red
// geraniums beyond it; then the beds are filled at random around them.
#declare Garden = union {
  Rock(<31, -1.9, -12.5>, 3.2, 1.0)
  Rock(<14, -2.0, -16>, 2.2, 1.1)
  Rock(<-18, -1.9, 15>, 3.6, 0.95)
  Rock(<44, -1.9, 15>, 4.5, 1.05)
  Rock(<22, -1.9, 24>, 3.0, 0.9)
  #declare Spots = array[5] { <31, -1.6, -12.5>, <14, -1.6, -16>, <-18, -1.6, 15>, <44, -1.6, 15>, <22, -1.6, 24> }
  #declare Sizes = array[5] { 4.5, 3, 5, 6, 4 }
  #for (I, 0, 4) Reserve(Spots[I], Sizes[I]) #end
  object { Pot(<60, -1.6, 30>, 13) }
  LeafBush(<60, 9.8, 30>, <7, 5, 7>, 900, 1.8, 1.4, GreenLeaves, 6)
  Florets(<60, 9.8, 30>, <7, 5, 7>, 18, 0.9, rgb <0.95, 0.10, 0.06>, 0.8)
  Reserve(<60, -1.6, 30>, 8)

  // the bed beyond the line: rockery plants of many kinds
  #declare K = 0;
  #while (K < 46)
    #local Kind = mod(K, 9);
    #local S = 3 + rand(R) * 4;
    #local Q = FreeSpot(-110, 80, 9, 75, S);
    #if (Q.y > -50)
      #if (Seen(Q, 300))
        #if (Kind = 0 | Kind = 5)
          // box ball
          LeafBush(Q, <S, S * 0.9, S>, int(S * S * 60), 0.55, 0.35, BoxLeaves, 5)
        #elseif (Kind = 1)
          Conifer(Q, S * 3.5, S * 0.9, int(S * S * 120), Needles)
        #elseif (Kind = 2)
          Lavender(Q, S * 2.2, 26)
        #elseif (Kind = 3)
          // daisy clump over its own leaves
          LeafBush(Q, <S, S * 0.5, S>, int(S * S * 30), 0.9, 0.45, GreenLeaves, 6)
          #local J = 0;
          #while (J < 16)
            Daisy(Q + <(rand(R) - 0.5) * S * 1.4, S * 0.3, (rand(R) - 0.5) * S * 1.4>, S * (0.4 + rand(R) * 0.4), 1.1)
            #local J = J + 1;
          #end
        #elseif (Kind = 4)
          // purple-leaved heuchera
          LeafBush(Q, <S, S * 0.6, S>, int(S * S * 25), 1.3, 1.0, PurpleLeaves, 4)
        #elseif (Kind = 6)
          // yellow alyssum cushion
          LeafBush(Q, <S, S * 0.35, S>, int(S * S * 30), 0.5, 0.3, GreenLeaves, 6)
          Florets(Q, <S, S * 0.35, S>, int(S * S * 6), 0.22, rgb <0.95, 0.80, 0.10>, 1.0)
        #elseif (Kind = 7)
          // golden euonymus
          LeafBush(Q, <S, S * 0.8, S>, int(S * S * 40), 0.9, 0.6, GoldLeaves, 4)
        #else
          Rock(Q - y * 0.4, S * 0.6, 0.85 + rand(R) * 0.3)
        #end
      #end
      Reserve(Q, S)
    #end
    #declare K = K + 1;
  #end

  // the near side: a gravel verge with thyme and sedum cushions, the lawn behind it
  #declare K = 0;
  #while (K < 24)
    #local S = 1.8 + rand(R) * 2.2;
    #local Q = FreeSpot(-120, 70, -16, -8.5, S);
    #if (Q.y > -50)
      #if (Seen(Q, 250))
        #if (mod(K, 2) = 0)
          LeafBush(Q, <S, S * 0.4, S>, int(S * S * 35), 0.4, 0.25, GreenLeaves, 6)
          Florets(Q, <S, S * 0.4, S>, int(S * S * 7), 0.16, rgb <0.75, 0.35, 0.62>, 1.0)
        #else
          LeafBush(Q, <S, S * 0.35, S>, int(S * S * 30), 0.45, 0.3, GoldLeaves, 4)
          Florets(Q, <S, S * 0.35, S>, int(S * S * 3), 0.22, rgb <1.0, 0.78, 0.08>, 1.0)
        #end
      #end
      Reserve(Q, S)
    #end
    #declare K = K + 1;
  #end
  // pebbles on the verges
  #declare U = -120;
  #while (U < 80)
    #declare V = 7.5;
    #while (V < 16.5)
      #for (Sgn, -1, 1, 2)
        #local Q = <U + rand(R) * 1.2, -1.55, Sgn * (V + rand(R) * 1.2)>;
        #if (Seen(Q, 140) & rand(R) < 0.55)
          Grit(Q, 0.22 + rand(R) * 0.3)
        #end
      #end
      #declare V = V + 1.0;
    #end
    #declare U = U + 1.0;
  #end
  // daisies and clover heads dotted in the lawn
  #declare K = 0;
  #while (K < 60)
    #local Q = <-100 + rand(R) * 170, -1.5, -17 - rand(R) * 50>;
    #if (Seen(Q, 140))
      Daisy(Q, 0.8 + rand(R) * 1.5, 0.8 + rand(R) * 0.3)
    #end
    #declare K = K + 1;
  #end
  rotate y * TrackYaw
}
object { Garden }

// The lawn: short blades, densest near the lens, left out where they cannot be seen.
mesh {
  #declare U = -140;
  #while (U < 90)
    #declare V = -70;
    #while (V < -11.5)
      #local Q = <U + rand(R) * 0.5, -1.5, V + rand(R) * 0.5>;
      #if (Seen(Q, 130))
        #local Dist = vlength(Q - CamT);
        #if (rand(R) < 45 / Dist)
          GrassBlade(Q, 1.2 + rand(R) * 1.8, 0.16 + rand(R) * 0.14, Blades[int(rand(R) * 7)])
        #end
      #end
      #declare V = V + 0.34;
    #end
    #declare U = U + 0.34;
  #end
  rotate y * TrackYaw
}

// The back of the garden: a mixed hedge (yew, privet, copper beech) and trees beyond it.
#declare HedgeCols = array[4] {
  color_map { [0.0 color rgb <0.02, 0.06, 0.02>] [0.5 color rgb <0.05, 0.13, 0.04>] [1.0 color rgb <0.13, 0.24, 0.07>] },
  color_map { [0.0 color rgb <0.04, 0.09, 0.02>] [0.5 color rgb <0.10, 0.22, 0.04>] [1.0 color rgb <0.24, 0.36, 0.08>] },
  color_map { [0.0 color rgb <0.06, 0.02, 0.02>] [0.5 color rgb <0.16, 0.05, 0.04>] [1.0 color rgb <0.30, 0.12, 0.08>] },
  color_map { [0.0 color rgb <0.07, 0.10, 0.02>] [0.5 color rgb <0.20, 0.26, 0.05>] [1.0 color rgb <0.42, 0.42, 0.10>] }
}
// Leafy mounds of four kinds: yew, privet, copper beech, golden privet.
#macro Mound(P, S, Tall, Kind)
  #local Rd = <S, S * Tall, S>;
  #switch (Kind)
    #case (0) LeafBush(P, Rd, int(S * S * 1.4 * Tall), S * 0.16, S * 0.09, Needles, 4) #break
    #case (1) LeafBush(P, Rd, int(S * S * 1.4 * Tall), S * 0.16, S * 0.10, GreenLeaves, 6) #break
    #case (2) LeafBush(P, Rd, int(S * S * 1.4 * Tall), S * 0.16, S * 0.10, PurpleLeaves, 4) #break
    #else LeafBush(P, Rd, int(S * S * 1.4 * Tall), S * 0.16, S * 0.10, GoldLeaves, 4)
  #end
#end
// true when something of radius Rad at P (world coordinates) may show in the picture
#macro InView(P, Rad)
  #local IvD = <P.x - CamW.x, 0, P.z - CamW.z>;
  #local IvV = vnormalize(<1 - CamW.x, 0, 0 - CamW.z>);
  #local IvA = vdot(IvD, IvV);
  (IvA > -Rad & vlength(vcross(IvD, IvV)) < IvA * 0.66 + Rad * 1.2 + 4)
#end
#declare H2 = 0;
#while (H2 < 120)
  #local Q = <-340 + rand(R) * 680, -2, 170 + rand(R) * 70>;
  #local S = 14 + rand(R) * 16;
  #local Kd = int(rand(R) * 4);
  #local Tall = 0.7 + rand(R) * 1.1;
  #if (InView(Q, S)) Mound(Q, S, Tall, Kd) #end
  #declare H2 = H2 + 1;
#end
// trees: open crowns of big leaves with the sky showing through
#declare BushCore = false;
#declare H2 = 0;
#while (H2 < 16)
  #local Hh = 150 + rand(R) * 110;
  #local Q = <-700 + rand(R) * 1400, 0, 420 + rand(R) * 240>;
  #local Kd = int(rand(R) * 2) + 2 * (rand(R) < 0.15);
  #if (InView(Q, Hh * 0.5))
    union {
      cylinder { <0, -2, 0>, <0, Hh * 0.55, 0>, 3 + rand(R) * 2
        texture { pigment { granite color_map { [0 color rgb <0.10, 0.09, 0.08>] [1 color rgb <0.28, 0.25, 0.21>] } scale <3, 30, 3> } normal { granite 0.6 scale 2 } } }
      Mound(<0, Hh * 0.4, 0>, Hh * 0.36, 1.1, Kd)
      translate Q
    }
  #end
  #declare H2 = H2 + 1;
#end
#declare BushCore = true;
// middle distance along the line, to the left: shrubs on both sides
#declare H2 = 0;
#while (H2 < 40)
  #local Q = vrotate(<-130 - rand(R) * 200, -1.8, (rand(R) < 0.5 ? -1 : 1) * (12 + rand(R) * 60)>, y * TrackYaw);
  #local S = 6 + rand(R) * 10;
  #local Kd = int(rand(R) * 4);
  #if (InView(Q, S)) Mound(Q, S, 0.8 + rand(R) * 0.5, Kd) #end
  #declare H2 = H2 + 1;
#end

// Smoke: a chain of puffs, each its own media, all inside ONE container. Separate
// containers would cut each ray into segments at every sphere wall, and the media
// sampling then draws faint arcs where the puffs overlap.
#declare Turb = density {
  spherical
  turbulence 0.9 octaves 5 lambda 2.4 omega 0.6
  density_map { [0 color rgb 0] [0.25 color rgb 0.06] [0.5 color rgb 0.8] [1 color rgb 1.2] }
}
// untroubled falloff, so each puff fades to nothing at its rim
#declare Falloff = density { spherical density_map { [0 color rgb 0] [0.45 color rgb 1] [1 color rgb 1] } }
// the sun's side of the steam bright and warm, the far side blue-grey
#declare SunDir = vnormalize(<-2100, 880, -1350>);
#declare SDx = SunDir.x;
#declare SDy = SunDir.y;
#declare SDz = SunDir.z;
#macro PuffMedia(P, Rad, Dens)
  // media strength is per world unit: a bigger puff gets a thinner one
  #ifdef (DepthPass)
    // in the depth pass the smoke hides what is behind it, so it is blurred for its own
    // distance (near the engine), not for the sky's
    media {
      absorption color rgb 3.0 * Dens / Rad
      method 3 intervals 1 samples 3
      density { Turb scale Rad translate P }
      density { Falloff scale Rad translate P }
    }
  #else
    media {
      emission color rgb <0.55, 0.54, 0.53> * Dens / Rad
      absorption color rgb <1.0, 1.0, 0.98> * Dens / Rad
      method 3 intervals 1 samples 3
      density { Turb scale Rad translate P }
      density { Falloff scale Rad translate P }
      density {
        function { min(1, max(0, (x * SDx + y * SDy + z * SDz + 1) * 0.5)) }
        warp { turbulence 0.35 }
        color_map { [0 color rgb <0.34, 0.38, 0.46>] [0.5 color rgb <0.70, 0.70, 0.72>] [1 color rgb <1.25, 1.10, 0.92>] }
        scale Rad translate P
      }
    }
  #end
#end
#declare ChimneyTop = vrotate(<12.2, 16.3, 0>, y * TrackYaw);
#declare BackDir = vrotate(<-1, 0, 0>, y * TrackYaw);
#declare NPuff = 24;
#declare PuffP = array[NPuff];
#declare PuffR = array[NPuff];
#declare Lo = ChimneyTop;
#declare Hi = ChimneyTop;
#declare K = 0;
#while (K < NPuff)
  #local T = K / (NPuff - 1);
  #declare PuffP[K] = ChimneyTop + y * (1.3 + 15 * T + 6 * sqrt(T)) + BackDir * (56 * T * T + 8 * T) + <2.2 * (rand(R) - 0.5), 2.0 * (rand(R) - 0.5), 2.6 * (rand(R) - 0.5)> * (0.4 + T);
  #declare PuffR[K] = 1.5 + 7.5 * T + rand(R) * 1.2 * T;
  #declare Lo = <min(Lo.x, PuffP[K].x - PuffR[K]), min(Lo.y, PuffP[K].y - PuffR[K]), min(Lo.z, PuffP[K].z - PuffR[K])>;
  #declare Hi = <max(Hi.x, PuffP[K].x + PuffR[K]), max(Hi.y, PuffP[K].y + PuffR[K]), max(Hi.z, PuffP[K].z + PuffR[K])>;
  #declare K = K + 1;
#end
box { Lo - 0.5, Hi + 0.5
  hollow
  pigment { color rgbt 1 }
  interior {
    #declare K = 0;
    #while (K < NPuff)
      // the steam thins and spreads as it drifts back
      PuffMedia(PuffP[K], PuffR[K], 4.4 / (1 + 12 * pow(K / (NPuff - 1), 1.5)))
      #declare K = K + 1;
    #end
  }
}
